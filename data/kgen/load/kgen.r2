/* Rule groups of the Korean generation, part 2 of 4.

   A group:  GROUP-NAME : [WHEN conditions DO] item ; item ... .
   An item:  IF conditions THEN actions   or   ALWAYS actions
   Conditions and actions are calls in the wording of kg-prmtv.bnf,
   separated by commas; "not" before a call negates it. A group may be
   continued in a later file; its items are merged into one tree. */

/* The copula may come as a word of its own kind; as the particle-like 이
   it conjugates with the predicate groups (이 is the form that makes the
   category a verb's), so it is turned into one before each pair is seen. */
KR_PuncMarkDeletion:
  IF form * kind COPULA THEN set-kind * POST ;
  IF form $ kind COPULA THEN set-kind $ POST .

/* Particles are stored in their shape after a consonant and take their
   shape after a vowel here: 이/가 (also before a predicate written in the
   same text: 차가 없는, 물이 없는), 을/를, 은/는, 과/와, 아/야, and the
   particles of the copula drop its 이 (이나/나, 이랑/랑, 이라고/라고,
   이든지/든지, 이며/며, 이야/야); a noun of place or time that the data
   writes attached (이후, 이하, 이상) keeps it. 으로 is 로 after a vowel and after ㄹ (서울로). A digit
   or a Latin letter counts by the sound it is read with: 3이 (삼), 2가
   (이), 1로 (일), PC가 (피시), CD를 (시디), L로 (엘).
   The copula 이 before a tense or an ending contracts after a vowel:
   학교였다, 학교예요, 학교야, 학교여서, 학교라고, 학교라는; it stays before the others
   (학교입니다, 학교인, 학교이다). A particle that the data wrote in its
   shape after a vowel takes the shape after a consonant where one comes
   before it (책 + 가 = 책이, 책 + 로 = 책으로). */
KR_PostAllomorph: WHEN form $ kind POST DO
  IF form $ is "이", form $$ kind PF, last-letter * is VOWEL, form $$ begins-with "었" THEN set-form $ "", replace-beginning $$ "었" by "였" ;
  IF form $ is "이", form $$ kind FE, last-letter * is VOWEL, form $$ is "어요" THEN set-form $ "", set-form $$ "예요" ;
  IF form $ is "이", form $$ kind FE, last-letter * is VOWEL, form $$ is "어" THEN set-form $ "", set-form $$ "야" ;
  IF form $ is "이", form $$ kind FE, last-letter * is VOWEL, form $$ is "는다고" THEN set-form $ "", set-form $$ "라고" ;
  IF form $ is "이", form $$ kind FE, last-letter * is VOWEL, form $$ is "는다는" THEN set-form $ "", set-form $$ "라는" ;
  IF form $ is "이", form $$ kind FE, last-letter * is VOWEL, form $$ begins-with "어" THEN set-form $ "", replace-beginning $$ "어" by "여" ;
  IF form $ is "이", form $$ kind FE THEN nothing ;
  IF form $ is "이", form $$ kind PF THEN nothing ;
  IF form $ is "이", last-letter * is VOWEL THEN set-form $ "가" ;
  IF form $ begins-with "이 ", last-letter * is VOWEL THEN replace-beginning $ "이 " by "가 " ;
  IF form $ begins-with "으로", last-letter * is VOWEL THEN replace-beginning $ "으로" by "로" ;
  IF form $ begins-with "으로", form * ends-with "ㄹ" THEN replace-beginning $ "으로" by "로" ;
  IF form $ begins-with "으로", form * ends-with "1" THEN replace-beginning $ "으로" by "로" ;
  IF form $ begins-with "으로", form * ends-with "7" THEN replace-beginning $ "으로" by "로" ;
  IF form $ begins-with "으로", form * ends-with "8" THEN replace-beginning $ "으로" by "로" ;
  IF form $ begins-with "으로", form * ends-with "L" THEN replace-beginning $ "으로" by "로" ;
  IF form $ begins-with "으로", form * ends-with "l" THEN replace-beginning $ "으로" by "로" ;
  IF form $ begins-with "으로", form * ends-with "R" THEN replace-beginning $ "으로" by "로" ;
  IF form $ begins-with "이나", last-letter * is VOWEL THEN replace-beginning $ "이" by "" ;
  IF form $ begins-with "이랑", last-letter * is VOWEL THEN replace-beginning $ "이" by "" ;
  IF form $ begins-with "이라", last-letter * is VOWEL THEN replace-beginning $ "이" by "" ;
  IF form $ begins-with "이든", last-letter * is VOWEL THEN replace-beginning $ "이" by "" ;
  IF form $ begins-with "이며", last-letter * is VOWEL THEN replace-beginning $ "이" by "" ;
  IF form $ begins-with "이야", last-letter * is VOWEL THEN replace-beginning $ "이" by "" ;
  IF form $ begins-with "이여", last-letter * is VOWEL THEN replace-beginning $ "이" by "" ;
  IF form $ begins-with "이고", last-letter * is VOWEL THEN replace-beginning $ "이" by "" ;
  IF form $ begins-with "이란", last-letter * is VOWEL THEN replace-beginning $ "이" by "" ;
  IF form $ begins-with "이면", last-letter * is VOWEL THEN replace-beginning $ "이" by "" ;
  IF form $ begins-with "을", last-letter * is VOWEL THEN replace-beginning $ "을" by "를" ;
  IF form $ begins-with "은", last-letter * is VOWEL THEN replace-beginning $ "은" by "는" ;
  IF form $ begins-with "과", last-letter * is VOWEL THEN replace-beginning $ "과" by "와" ;
  IF form $ is "아", last-letter * is VOWEL THEN set-form $ "야" ;
  IF form $ is "가", last-letter * is CONSONANT THEN set-form $ "이" ;
  IF form $ begins-with "를", last-letter * is CONSONANT THEN replace-beginning $ "를" by "을" ;
  IF form $ begins-with "는", last-letter * is CONSONANT THEN replace-beginning $ "는" by "은" ;
  IF form $ begins-with "와", last-letter * is CONSONANT THEN replace-beginning $ "와" by "과" ;
  IF form $ begins-with "로", last-letter * is CONSONANT, not form * ends-with "ㄹ", not form * ends-with "1",
     not form * ends-with "7", not form * ends-with "8", not form * ends-with "L", not form * ends-with "l",
     not form * ends-with "R" THEN replace-beginning $ "로" by "으로" .

/* A case particle gives way to the particle of focus after it: 학생도,
   책만, 나무는. */
KR_PostDeletion: WHEN form * kind POST, form $ kind POST DO
  IF form * is "이", form $ is "도" THEN set-form * "" ;
  IF form * is "가", form $ is "도" THEN set-form * "" ;
  IF form * is "을", form $ is "도" THEN set-form * "" ;
  IF form * is "를", form $ is "도" THEN set-form * "" ;
  IF form * is "이", form $ is "만" THEN set-form * "" ;
  IF form * is "가", form $ is "만" THEN set-form * "" ;
  IF form * is "을", form $ is "만" THEN set-form * "" ;
  IF form * is "를", form $ is "만" THEN set-form * "" .

/* The pronouns of the first and second person before 가 and as
   possessives (before 의): 내가, 제가, 네가, 누가; 내, 제, 네. */
KR_PronounAlternation: WHEN form * kind PRON, form $ kind POST DO
  IF form * is "나", form $ is "가" THEN set-form * "내" ;
  IF form * is "저", form $ is "가" THEN set-form * "제" ;
  IF form * is "너", form $ is "가" THEN set-form * "네" ;
  IF form * is "누구", form $ is "가" THEN set-form * "누" ;
  IF form * is "나", form $ is "의" THEN set-form * "내", set-form $ "" ;
  IF form * is "저", form $ is "의" THEN set-form * "제", set-form $ "" ;
  IF form * is "너", form $ is "의" THEN set-form * "네", set-form $ "" .
