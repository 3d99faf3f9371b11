/* Rule groups of the Korean generation, part 3 of 4: the particles of noun
   phrases and the punctuation of the sentence.

   A group:  GROUP-NAME : [WHEN conditions DO] item ; item ... .
   An item:  IF conditions THEN actions   or   ALWAYS actions
   Conditions and actions are calls in the wording of kg-prmtv.bnf,
   separated by commas; "not" before a call negates it. A group may be
   continued in a later file; its items are merged into one tree.

   These groups run on nodes of the generation tree: "*" is the node, "^"
   its parent. A particle is written in its shape after a consonant (이,
   을, 은, 과, 으로); synthesis gives it the shape that the word before it
   asks for (책이, 나무가, 내가, 책을, 나무를). */

/* The case particle of a noun phrase that transfer left without one: the
   subject 이 (파일이, 사용자가), the object 을 (파일을, 메뉴를), the
   indirect object 에게 (사용자에게), the complement of 되다 and of 아니다
   이 (관리자가 됩니다, 파일이 아닙니다), the possessor 의 (파일의 이름,
   내 파일), the object complement 으로 (기본값으로 설정합니다). Other
   relations (a time adjunct, a noun before a noun, a coordinated item)
   take none. */
KR_Postposition:
  IF node * relation SUBJ THEN set-particle "이(POST)" * ;
  IF node * relation OBJ THEN set-particle "을(POST)" * ;
  IF node * relation OBJ2 THEN set-particle "에게(POST)" * ;
  IF node * relation COMP, korean PRED of ^ is "되" THEN set-particle "이(POST)" * ;
  IF node * relation COMP, korean PRED of ^ is "아니" THEN set-particle "이(POST)" * ;
  IF node * relation SCOMP, korean PRED of ^ is "되" THEN set-particle "이(POST)" * ;
  IF node * relation SCOMP, korean PRED of ^ is "아니" THEN set-particle "이(POST)" * ;
  IF node * relation OCOMP THEN set-particle "으로(POST)" * ;
  IF node * relation POSS THEN set-particle "의(POST)" * ;
  IF node * relation NPOSS THEN set-particle "의(POST)" * .

/* The particles of focus after the case particle: "also" 도 (파일도,
   사용자에게도), "only" 만 (파일만, 사용자에게만), "any" 이나 (어느 파일이나).
   The subject and object particles give way to them (이 + 도 = 도); a
   phrase without a case particle takes them alone (오늘도). A negated
   "any" (AJPNEG, or a RELCL named "any") is left to the marker step after
   the ordering, which knows whether the clause is a question. */
KR_AuxPost:
  IF node * has M_ALSO, korean FWORD of * is "" THEN set-particle "도(POST)" * ;
  IF node * has M_ALSO, korean FWORD of * is "_" THEN set-particle "도(POST)" * ;
  IF node * has M_ALSO THEN combine-particle "도" with * ;
  IF node * has M_ONLY, korean FWORD of * is "" THEN set-particle "만(POST)" * ;
  IF node * has M_ONLY, korean FWORD of * is "_" THEN set-particle "만(POST)" * ;
  IF node * has M_ONLY THEN combine-particle "만" with * ;
  IF node * has M_ANY, node * has AJPNEG THEN nothing ;
  IF node * has M_ANY, english RELCL of * is "any" THEN nothing ;
  IF node * has M_ANY, korean FWORD of * is "" THEN set-particle "이나(POST)" * ;
  IF node * has M_ANY, korean FWORD of * is "_" THEN set-particle "이나(POST)" * ;
  IF node * has M_ANY THEN combine-particle "이나" with * .

/* The mark that ends the sentence: a question ends in "?", an exclamation
   in "!", a statement and an instruction in "." (저장했습니다. 저장하십시오.).
   Clauses inside the sentence take none of their own. */
KR_PuncMark:
  IF node * main-clause, node * relation QUES THEN set-punctuation "?" * ;
  IF node * main-clause, node * relation EXCL THEN set-punctuation "!" * ;
  IF node * main-clause THEN set-punctuation "." * .
