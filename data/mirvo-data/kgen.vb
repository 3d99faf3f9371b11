가 IT:KEORAI
각색되
각색하 IT:YEOI P:에_의해,각색되
각설하 IT:YEOI
각성되
각성시키
각성하 IT:YEOI P:에_의해,각성되
각오하 IT:YEOI
각인되
각인하 IT:YEOI P:에_의해,각인되
각지
각하되
각하하 IT:YEOI P:에_의해,각하되
가감하 IT:YEOI
가격하 IT:YEOI
가결되
가결하 IT:YEOI P:에_의해,가결되
가공되
가공하 IT:YEOI P:에_의해,가공되
가까워지
가까이하 IT:YEOI
가꾸
간과되
간과하 IT:YEOI P:에_의해,간과되
간구하 IT:YEOI
간당간당하 IT:YEOI
간들간들하 IT:YEOI
간들거리
간들대
간드랑간드랑하 IT:YEOI
간병하 IT:YEOI
간섭하 IT:YEOI
간소화되
간소화하 IT:YEOI P:에_의해,간소화되
간수하 IT:YEOI
간언하 IT:YEOI
간여하 IT:YEOI
간음하 IT:YEOI
간주되
간주하 IT:YEOI P:에_의해,간주되
간증하 IT:YEOI
간직되
간직하 IT:YEOI P:에_의해,간직되
간질간질하 IT:YEOI
간질거리
간질대
간질이
간지럽히
간척하 IT:YEOI
간청하 IT:YEOI
간추리
간택하 IT:YEOI
간통하 IT:YEOI
간파하 IT:YEOI
간하 IT:YEOI
간행되
간행하 IT:YEOI P:에_의해,간행되
간호하 IT:YEOI
가누
가는귀먹
가늠되
가늠하 IT:YEOI P:에_의해,가늠되
갇히
가다듬
가담하 IT:YEOI
가동되
가동하 IT:YEOI P:에_의해,가동되
가두 P:에게,갇히
갈 IT:R P:에게,=리
갉
갉아먹
갈겨쓰 IT:EUI
갈고닦
갈구
갈구하 IT:YEOI
갈기
갈등하 IT:YEOI
갈라놓
갈라서
갈라지
갈리
갈망하 IT:YEOI
갈무리되
갈무리하 IT:YEOI P:에_의해,갈무리되
갈앉
갈아엎
갈아입
갈아입히
갈아타
갈음하 IT:YEOI
갈취하 IT:YEOI
갈팡질팡하 IT:YEOI
가라앉
가라앉히
가려내
가려지
가로
가로놓 P:에게,=이
가로놓이
가로눕 IT:BI
가로막 P:에게,=히
가로막히
가로맡
가로젓 IT:SI
가로지르 IT:REUI
가로채
가르 IT:REUI P:에게,갈리
가름하 IT:YEOI
가르치
가리
가리키
감 P:에게,=기
감각하 IT:YEOI
감격하 IT:YEOI
감금당하 IT:YEOI
감금되
감금하 IT:YEOI P:에_의해,감금되 P2:에게,감금당하
감기
감내하 IT:YEOI
감당하 IT:YEOI
감독하 IT:YEOI
감돌 IT:R
감동시키
감동하 IT:YEOI
감량하 IT:YEOI
감면되
감면하 IT:YEOI P:에_의해,감면되
감명하 IT:YEOI
감별되
감별하 IT:YEOI P:에_의해,감별되
감복하 IT:YEOI
감봉되
감봉하 IT:YEOI P:에_의해,감봉되
감사드리
감상하 IT:YEOI
감사하 IT:YEOI
감속하 IT:YEOI
감소되
감소시키
감소하 IT:YEOI P:에_의해,감소되
감수하 IT:YEOI
감식되
감식하 IT:YEOI P:에_의해,감식되
감시하 IT:YEOI
감싸 P:에게,=이
감싸안
감싸이
감싸쥐
감안되
감안하 IT:YEOI P:에_의해,감안되
감아올리
감아쥐
감액하 IT:YEOI
감염되
감원하 IT:YEOI
감응하 IT:YEOI
감전되
감전하 IT:YEOI P:에_의해,감전되
감정되
감정하 IT:YEOI P:에_의해,감정되
감지덕지하 IT:YEOI
감지되
감질나
감지하 IT:YEOI P:에_의해,감지되
감찰하 IT:YEOI
감청하 IT:YEOI
감촉되
감촉하 IT:YEOI P:에_의해,감촉되
감추
감축되
감축하 IT:YEOI P:에_의해,감축되
감치
감탄하 IT:YEOI
감퇴되
감퇴시키
감퇴하 IT:YEOI P:에_의해,감퇴되
감하 IT:YEOI P:에게,감당하
감행되
감행하 IT:YEOI P:에_의해,감행되
감형되
감형하 IT:YEOI P:에_의해,감형되
감화되
감화하 IT:YEOI P:에_의해,감화되
가만두
가만있
가맹하 IT:YEOI
가물 IT:R
가물가물하 IT:YEOI
가물거리
가물대
가무러지
가미되
가미하 IT:YEOI P:에_의해,가미되
값나가 IT:KEORAI
값하 IT:YEOI
가벼워지
가불하 IT:YEOI
가빠지
가산되
가산하 IT:YEOI P:에_의해,가산되
가상하 IT:YEOI
가석방되
가석방하 IT:YEOI P:에_의해,가석방되
가설되
가설하 IT:YEOI P:에_의해,가설되
가세하 IT:YEOI
가속되
가속하 IT:YEOI P:에_의해,가속되
가속화되
가속화하 IT:YEOI P:에_의해,가속화되
가시
가시화되
가시화하 IT:YEOI P:에_의해,가시화되
강간당하 IT:YEOI
강간하 IT:YEOI P:에게,강간당하
강구되
강구하 IT:YEOI P:에_의해,강구되
강권하 IT:YEOI
강등되
강등하 IT:YEOI P:에_의해,강등되
강론하 IT:YEOI
강림하 IT:YEOI
강매하 IT:YEOI
강박하 IT:YEOI
강변하 IT:YEOI
강설하 IT:YEOI
강압하 IT:YEOI
강연하 IT:YEOI
강요당하 IT:YEOI
강요되
강요받
강요하 IT:YEOI P:에_의해,강요되 P2:에게,강요당하
강의하 IT:YEOI
강점되
강점하 IT:YEOI P:에_의해,강점되
강제되
강제하 IT:YEOI P:에_의해,강제되
강조되
강조하 IT:YEOI P:에_의해,강조되
강타당하 IT:YEOI
강탈당하 IT:YEOI
강탈하 IT:YEOI P:에게,강탈당하
강타하 IT:YEOI P:에게,강타당하
강평하 IT:YEOI
강하하 IT:YEOI
강행군하 IT:YEOI
강행되
강행하 IT:YEOI P:에_의해,강행되
강화되
강화하 IT:YEOI P:에_의해,강화되
가열되
가열하 IT:YEOI P:에_의해,가열되
가위눌리
가위질하 IT:YEOI
가을걷이하 IT:YEOI
가입되
가입하 IT:YEOI P:에_의해,가입되
갖
갖추
가장하 IT:YEOI
가정되
가정하 IT:YEOI P:에_의해,가정되
가져가 IT:KEORAI
가져다주
가져오 IT:NEORAI
가중되
가중하 IT:YEOI P:에_의해,가중되
가지
가지치기하 IT:YEOI
가책되
가책하 IT:YEOI P:에_의해,가책되
가출하 IT:YEOI
가칭되
가칭하 IT:YEOI P:에_의해,가칭되
같아지
같이하 IT:YEOI
갚
가하 IT:YEOI
가학하 IT:YEOI
가해하 IT:YEOI
가호하 IT:YEOI
개
객관화되
객관화하 IT:YEOI P:에_의해,객관화되
객사하 IT:YEOI
객혈하 IT:YEOI
개각하 IT:YEOI
개간되
개간하 IT:YEOI P:에_의해,개간되
개강하 IT:YEOI
개가하 IT:YEOI
개관되
개관하 IT:YEOI P:에_의해,개관되
개괄하 IT:YEOI
개과천선하 IT:YEOI
개교하 IT:YEOI
개국되
개국하 IT:YEOI P:에_의해,개국되
개량되
개량하 IT:YEOI P:에_의해,개량되
개막되
개막하 IT:YEOI P:에_의해,개막되
개명하 IT:YEOI
개발되
개발하 IT:YEOI P:에_의해,개발되
개방되
개방하 IT:YEOI P:에_의해,개방되
개방화되
개방화하 IT:YEOI P:에_의해,개방화되
개벽하 IT:YEOI
개봉되
개봉하 IT:YEOI P:에_의해,개봉되
개비되
개비하 IT:YEOI P:에_의해,개비되
개선되
개선하 IT:YEOI P:에_의해,개선되
개설되
개설하 IT:YEOI P:에_의해,개설되
개소리하 IT:YEOI
개소하 IT:YEOI
개시되
개시하 IT:YEOI P:에_의해,개시되
갱생하 IT:YEOI
갱신되
갱신하 IT:YEOI P:에_의해,갱신되
개업하 IT:YEOI
개원하 IT:YEOI
개의하 IT:YEOI
개입되
개입시키
개입하 IT:YEOI P:에_의해,개입되
개작되
개작하 IT:YEOI P:에_의해,개작되
개장되
개장하 IT:YEOI P:에_의해,개장되
개재되
개재하 IT:YEOI P:에_의해,개재되
개점하 IT:YEOI
개정되
개정하 IT:YEOI P:에_의해,개정되
개조되
개종하 IT:YEOI
개조하 IT:YEOI P:에_의해,개조되
개진되
개진하 IT:YEOI P:에_의해,개진되
개창하 IT:YEOI
개척되
개척하 IT:YEOI P:에_의해,개척되
개최되
개최하 IT:YEOI P:에_의해,개최되
개축되
개축하 IT:YEOI P:에_의해,개축되
개칭되
개칭하 IT:YEOI P:에_의해,개칭되
개키
개탄하 IT:YEOI
개통되
개통하 IT:YEOI P:에_의해,개통되
개편되
개편하 IT:YEOI P:에_의해,개편되
개폐되
개폐하 IT:YEOI P:에_의해,개폐되
개표하 IT:YEOI
개학하 IT:YEOI
개항되
개항하 IT:YEOI P:에_의해,개항되
개헌되
개헌하 IT:YEOI P:에_의해,개헌되
개혁되
개혁하 IT:YEOI P:에_의해,개혁되
개화되
개화하 IT:YEOI P:에_의해,개화되
개회되
개회하 IT:YEOI P:에_의해,개회되
갹출하 IT:YEOI
갸우뚱갸우뚱하 IT:YEOI
갸우뚱거리
갸우뚱대
갸우뚱하 IT:YEOI
갸웃갸웃하 IT:YEOI
갸웃거리
갸웃대
갸웃하 IT:YEOI
걱정걱정하 IT:YEOI
걱정되
걱정하 IT:YEOI P:에_의해,걱정되
거꾸러뜨리
거꾸러지
거꾸러트리
건국하 IT:YEOI
건너
건너가 IT:KEORAI
건너다니
건너다보
건너다보이
건너뛰
건너보
건너오 IT:NEORAI
건너지르 IT:REUI
건너짚
건네
건네받
건네주
건들 IT:R
건들건들하 IT:YEOI
건들거리
건들대
건드리
건립되
건립하 IT:YEOI P:에_의해,건립되
건배하 IT:YEOI
건사하 IT:YEOI
건설되
건설하 IT:YEOI P:에_의해,건설되
건의되
건의하 IT:YEOI P:에_의해,건의되
건조되
건조시키
건조하 IT:YEOI P:에_의해,건조되
건지
건축되
건축하 IT:YEOI P:에_의해,건축되
건투하 IT:YEOI
거느리
거닐 IT:R
걷 IT:DI
걷어붙이
걷어차
걷어채
걷어치우
걷잡
걷히
거덜나
거동하 IT:YEOI
거두
거두어들이
거두절미하 IT:YEOI
거둬들이
거들 IT:R
거들떠보
거들뜨 IT:EUI
거들먹거들먹하 IT:YEOI
거들먹거리
거들먹대
거들먹이
거드럭거드럭하 IT:YEOI
거드럭거리
거드럭대
거듭나
거듭되
거듭하 IT:YEOI P:에_의해,거듭되
걸 IT:R P:에게,=리
걸고넘어지
걸레질하 IT:YEOI
걸려들 IT:R
걸리
걸리적거리
걸리적대
걸머지
걸신들리
걸어가 IT:KEORAI
걸어오 IT:NEORAI
걸치
걸터앉
걸터타
거래되
거래하 IT:YEOI P:에_의해,거래되
거론되
거론하 IT:YEOI P:에_의해,거론되
거르 IT:REUI
거리끼
검거되
검거하 IT:YEOI P:에_의해,검거되
검문하 IT:YEOI
검산하 IT:YEOI
검사하 IT:YEOI
검색되
검색하 IT:YEOI P:에_의해,검색되
검시하 IT:YEOI
검안하 IT:YEOI
검약하 IT:YEOI
검역하 IT:YEOI
검열되
검열하 IT:YEOI P:에_의해,검열되
검정하 IT:YEOI
검증되
검증하 IT:YEOI P:에_의해,검증되
검진하 IT:YEOI
검출되
검출하 IT:YEOI P:에_의해,검출되
검침하 IT:YEOI
검토되
검토하 IT:YEOI P:에_의해,검토되
검표하 IT:YEOI
거머잡
거머쥐
거명되
거명하 IT:YEOI P:에_의해,거명되
겁나
겁내
겁먹
겁주
겁탈하 IT:YEOI
거부당하 IT:YEOI
거부되
거부하 IT:YEOI P:에_의해,거부되 P2:에게,거부당하
거사하 IT:YEOI
거세당하 IT:YEOI
거세되
거세지
거세하 IT:YEOI P:에_의해,거세되 P2:에게,거세당하
거수하 IT:YEOI
거슬리
거스르 IT:REUI
거역하 IT:YEOI
거울삼
거절당하 IT:YEOI
거절되
거절하 IT:YEOI P:에_의해,거절되 P2:에게,거절당하
거주하 IT:YEOI
거짓말하 IT:YEOI
거처하 IT:YEOI
거쳐가 IT:KEORAI
거쳐오 IT:NEORAI
거치
거치적거리
거치적거치적하 IT:YEOI
거치적대
거치하 IT:YEOI
겉늙
겉돌 IT:R
겉잡
겉핥
거하 IT:YEOI
거행되
거행하 IT:YEOI P:에_의해,거행되
게시되
게시하 IT:YEOI P:에_의해,게시되
게양되
게양하 IT:YEOI P:에_의해,게양되
게우
게을리하 IT:YEOI
게재되
게재하 IT:YEOI P:에_의해,게재되
격감되
격감하 IT:YEOI P:에_의해,격감되
격노하 IT:YEOI
격돌하 IT:YEOI
격동하 IT:YEOI
격려되
격려하 IT:YEOI P:에_의해,격려되
격리되
격리하 IT:YEOI P:에_의해,격리되
격멸되
격멸하 IT:YEOI P:에_의해,격멸되
격변하 IT:YEOI
격분하 IT:YEOI
격상되
격상하 IT:YEOI P:에_의해,격상되
격양되
격양하 IT:YEOI P:에_의해,격양되
격조하 IT:YEOI
격증되
격증하 IT:YEOI P:에_의해,격증되
격찬하 IT:YEOI
격추되
격추시키
격추하 IT:YEOI P:에_의해,격추되
격침되
격침하 IT:YEOI P:에_의해,격침되
격퇴되
격퇴하 IT:YEOI P:에_의해,격퇴되
격투하 IT:YEOI
격파되
격파하 IT:YEOI P:에_의해,격파되
격하 IT:YEOI
격하되
격하하 IT:YEOI P:에_의해,격하되
격화되
격화시키
격화하 IT:YEOI P:에_의해,격화되
겪 P:에서,발생하
견디
견습하 IT:YEOI
견인하 IT:YEOI
견제되
견제하 IT:YEOI P:에_의해,견제되
견주
견지하 IT:YEOI
견책하 IT:YEOI
견학하 IT:YEOI
겨냥하 IT:YEOI
겨누
결강하 IT:YEOI
결근하 IT:YEOI
결단하 IT:YEOI
결딴나
결딴내
결렬되
결렬하 IT:YEOI P:에_의해,결렬되
결론짓 IT:SI
결리
결박당하 IT:YEOI
결박되
결박하 IT:YEOI P:에_의해,결박되 P2:에게,결박당하
결별하 IT:YEOI
결부되
결부시키
결부하 IT:YEOI P:에_의해,결부되
결빙되
결빙하 IT:YEOI P:에_의해,결빙되
결산하 IT:YEOI
결석하 IT:YEOI
결성되
결성하 IT:YEOI P:에_의해,결성되
결속되
결속하 IT:YEOI P:에_의해,결속되
결실하 IT:YEOI
결심하 IT:YEOI
결여되
결여하 IT:YEOI P:에_의해,결여되
결의되
결의하 IT:YEOI P:에_의해,결의되
결장하 IT:YEOI
결재하 IT:YEOI
결정되
결정짓 IT:SI
결정하 IT:YEOI P:에_의해,결정되
결제되
결제하 IT:YEOI P:에_의해,결제되
결집되
결집하 IT:YEOI P:에_의해,결집되
결탁되
결탁하 IT:YEOI P:에_의해,결탁되
결투하 IT:YEOI
결판나
결판내
결핍되
결핍하 IT:YEOI P:에_의해,결핍되
결하 IT:YEOI
결합되
결합시키
결합하 IT:YEOI P:에_의해,결합되
결항되
결항하 IT:YEOI P:에_의해,결항되
결행되
결행하 IT:YEOI P:에_의해,결행되
결혼시키
결혼하 IT:YEOI
겨루
겸비하 IT:YEOI
겸사겸사하 IT:YEOI
겸상하 IT:YEOI
겸양하 IT:YEOI
겸업하 IT:YEOI
겸용되
겸용하 IT:YEOI P:에_의해,겸용되
겸유하 IT:YEOI
겸임하 IT:YEOI
겸직하 IT:YEOI
겸하 IT:YEOI
겹쳐지
겹치
경감되
경감하 IT:YEOI P:에_의해,경감되
경거망동하 IT:YEOI
경계하 IT:YEOI
경고하 IT:YEOI
경과되
경과하 IT:YEOI P:에_의해,경과되
경기하 IT:YEOI
경도되
경도하 IT:YEOI P:에_의해,경도되
경례하 IT:YEOI
경매되
경매하 IT:YEOI P:에_의해,경매되
경멸하 IT:YEOI
경배하 IT:YEOI
경비하 IT:YEOI
경사지
경색되
경신되
경신하 IT:YEOI P:에_의해,경신되
경시되
경시하 IT:YEOI P:에_의해,경시되
경악하 IT:YEOI
경애하 IT:YEOI
경영되
경영하 IT:YEOI P:에_의해,경영되
경외하 IT:YEOI
경원하 IT:YEOI
경유하 IT:YEOI
경작되
경작하 IT:YEOI P:에_의해,경작되
경쟁하 IT:YEOI
경주되
경주하 IT:YEOI P:에_의해,경주되
경직되
경직하 IT:YEOI P:에_의해,경직되
경질되
경질하 IT:YEOI P:에_의해,경질되
경청하 IT:YEOI
경축하 IT:YEOI
경치
경탄하 IT:YEOI
경하하 IT:YEOI
경행하 IT:YEOI
경험되
경험하 IT:YEOI P:에_의해,경험되
경호하 IT:YEOI
경화되
경화하 IT:YEOI P:에_의해,경화되
곁눈질하 IT:YEOI
곁들 IT:R
곁들이
계기하 IT:YEOI
계도하 IT:YEOI
계량하 IT:YEOI
계몽되
계몽하 IT:YEOI P:에_의해,계몽되
계발되
계발하 IT:YEOI P:에_의해,계발되
계산되
계산하 IT:YEOI P:에_의해,계산되
계속되
계속하 IT:YEOI P:에_의해,계속되
계승되
계승하 IT:YEOI P:에_의해,계승되
계시 N:안_계시
계시되
계시하 IT:YEOI P:에_의해,계시되
계약하 IT:YEOI
계측하 IT:YEOI
계층화되
계층화하 IT:YEOI P:에_의해,계층화되
계획되
계획하 IT:YEOI P:에_의해,계획되
고
곡하 IT:YEOI
곡해되
곡해하 IT:YEOI P:에_의해,곡해되
고갈되
고갯짓하 IT:YEOI
고군분투하 IT:YEOI
고구하 IT:YEOI
고급화하 IT:YEOI
고기잡이하 IT:YEOI
고꾸라지
곤두박질치
곤두박질하 IT:YEOI
곤두서
곤두세우
곤드라지
고뇌하 IT:YEOI
곧이듣 IT:DI
곧추서
곧추세우
고대하 IT:YEOI
고동치
고도화되
고도화하 IT:YEOI P:에_의해,고도화되
골 IT:R
골골거리
골골대
골골하 IT:YEOI
골나
골라내
골라잡
골리
곪
골몰하 IT:YEOI
골병들 IT:R
곯
곯리
곯아떨어지
고러
고려되
고려하 IT:YEOI P:에_의해,고려되
고르 IT:REUI
고립되
고립시키
고립하 IT:YEOI P:에_의해,고립되
고립화되
고립화하 IT:YEOI P:에_의해,고립화되
고리하 IT:YEOI
곰삭
고만두
고마워하 IT:YEOI
고문당하 IT:YEOI
고문하 IT:YEOI P:에게,고문당하
고무되
고무하 IT:YEOI P:에_의해,고무되
고민되
고민하 IT:YEOI P:에_의해,고민되
곱
곱씹
곱하 IT:YEOI
고발되
고발하 IT:YEOI P:에_의해,고발되
고백하 IT:YEOI
고부라지
고사하 IT:YEOI
고생고생하 IT:YEOI
고생하 IT:YEOI
고소당하 IT:YEOI
고소되
고소하 IT:YEOI P:에_의해,고소되 P2:에게,고소당하
고수레하 IT:YEOI
고수하 IT:YEOI
고시되
고시랑거리
고시랑고시랑하 IT:YEOI
고시랑대
고심하 IT:YEOI
고시하 IT:YEOI P:에_의해,고시되
공갈치
공갈하 IT:YEOI
공감하 IT:YEOI
공개되
공개하 IT:YEOI P:에_의해,공개되
공격하 IT:YEOI
공경하 IT:YEOI
공고되
공고하 IT:YEOI P:에_의해,공고되
공고화하 IT:YEOI
공급되
공급하 IT:YEOI P:에_의해,공급되
공기놀이하 IT:YEOI
공대하 IT:YEOI
공들 IT:R
공들이
공람하 IT:YEOI
공략되
공략하 IT:YEOI P:에_의해,공략되
공론되
공론하 IT:YEOI P:에_의해,공론되
공론화되
공론화하 IT:YEOI P:에_의해,공론화되
공멸하 IT:YEOI
공명하 IT:YEOI
공모하 IT:YEOI
공박하 IT:YEOI
공부시키
공부하 IT:YEOI
공산화되
공산화하 IT:YEOI P:에_의해,공산화되
공상하 IT:YEOI
공사하 IT:YEOI
공생하 IT:YEOI
공소하 IT:YEOI
공수하 IT:YEOI
공습하 IT:YEOI
공식화되
공식화하 IT:YEOI P:에_의해,공식화되
공시되
공시하 IT:YEOI P:에_의해,공시되
공약하 IT:YEOI
공양드리
공양하 IT:YEOI
공언하 IT:YEOI
공업화되
공업화하 IT:YEOI P:에_의해,공업화되
공연되
공연하 IT:YEOI P:에_의해,공연되
공영하 IT:YEOI
공여하 IT:YEOI
공유되
공유하 IT:YEOI P:에_의해,공유되
공인되
공인하 IT:YEOI P:에_의해,공인되
공작하 IT:YEOI
공전하 IT:YEOI
공저하 IT:YEOI
공제되
공제하 IT:YEOI P:에_의해,공제되
공존하 IT:YEOI
공조하 IT:YEOI
공지되
공지하 IT:YEOI P:에_의해,공지되
공채하 IT:YEOI
공천되
공천하 IT:YEOI P:에_의해,공천되
공출하 IT:YEOI
공치
공통되
공판하 IT:YEOI
공포되
공포하 IT:YEOI P:에_의해,공포되
공표되
공표하 IT:YEOI P:에_의해,공표되
공헌하 IT:YEOI
고안되
고안하 IT:YEOI P:에_의해,고안되
고양되
고양하 IT:YEOI P:에_의해,고양되
고용되
고용하 IT:YEOI P:에_의해,고용되
고이
고자질하 IT:YEOI
고전하 IT:YEOI
고정되
고정하 IT:YEOI P:에_의해,고정되
고정화되
고정화하 IT:YEOI P:에_의해,고정화되
고조되
고조하 IT:YEOI P:에_의해,고조되
고증되
고증하 IT:YEOI P:에_의해,고증되
고지되
고집하 IT:YEOI
고지하 IT:YEOI P:에_의해,고지되
고착되
고착시키
고착하 IT:YEOI P:에_의해,고착되
고착화되
고착화하 IT:YEOI P:에_의해,고착화되
고찰되
고찰하 IT:YEOI P:에_의해,고찰되
고쳐먹
고취되
고취하 IT:YEOI P:에_의해,고취되
고치
고하 IT:YEOI
고함치
고해바치
고행하 IT:YEOI
고해하 IT:YEOI
과금하 IT:YEOI
관개하 IT:YEOI
관계되
관계하 IT:YEOI P:에_의해,관계되
관광하 IT:YEOI
관대하 IT:YEOI
관두
관람하 IT:YEOI
관련되
관련시키
관련짓 IT:SI
관련하 IT:YEOI P:에_의해,관련되
관료화되
관료화하 IT:YEOI P:에_의해,관료화되
관류하 IT:YEOI
관리되
관리하 IT:YEOI P:에_의해,관리되
관망하 IT:YEOI
관상하 IT:YEOI
관여되
관여하 IT:YEOI P:에_의해,관여되
관장하 IT:YEOI
관전하 IT:YEOI
관조하 IT:YEOI
관찰되
관찰하 IT:YEOI P:에_의해,관찰되
관철되
관철하 IT:YEOI P:에_의해,관철되
관측되
관측하 IT:YEOI P:에_의해,관측되
관통되
관통하 IT:YEOI P:에_의해,관통되
관하 IT:YEOI
관할하 IT:YEOI
과대평가되
과대평가하 IT:YEOI P:에_의해,과대평가되
과대하 IT:YEOI
괄목상대하 IT:YEOI
괄목하 IT:YEOI
괄시하 IT:YEOI
과로하 IT:YEOI
과세하 IT:YEOI
과속하 IT:YEOI
과소비하 IT:YEOI
과소평가되
과소평가하 IT:YEOI P:에_의해,과소평가되
과식하 IT:YEOI
과신하 IT:YEOI
과시하 IT:YEOI
광고하 IT:YEOI
광나
광내
광란하 IT:YEOI
광복되
광복하 IT:YEOI P:에_의해,광복되
광분하 IT:YEOI
광신하 IT:YEOI
과열되
과열하 IT:YEOI P:에_의해,과열되
과외하 IT:YEOI
과용하 IT:YEOI
과음하 IT:YEOI
과잉되
과잉보호하 IT:YEOI
과잉하 IT:YEOI P:에_의해,과잉되
과장되
과장하 IT:YEOI P:에_의해,과장되
과점하 IT:YEOI
과찬하 IT:YEOI
과하 IT:YEOI
과학화되
과학화하 IT:YEOI P:에_의해,과학화되
괘념하 IT:YEOI
괴
괴롭히
괴로워하 IT:YEOI
괴리되
괴멸되
괴멸하 IT:YEOI P:에_의해,괴멸되
괴사하 IT:YEOI
괴어오르 IT:REUI
괴이
교감하 IT:YEOI
교대하 IT:YEOI
교도하 IT:YEOI
교란되
교란하 IT:YEOI P:에_의해,교란되
교류되
교류하 IT:YEOI P:에_의해,교류되
교미하 IT:YEOI
교배하 IT:YEOI
교부되
교부하 IT:YEOI P:에_의해,교부되
교섭되
교섭하 IT:YEOI P:에_의해,교섭되
교습하 IT:YEOI
교신하 IT:YEOI
교시하 IT:YEOI
교역하 IT:YEOI
교열하 IT:YEOI
교우하 IT:YEOI
교육되
교육시키
교육하 IT:YEOI P:에_의해,교육되
교유하 IT:YEOI
교전하 IT:YEOI
교접하 IT:YEOI
교정되
교정하 IT:YEOI P:에_의해,교정되
교제하 IT:YEOI
교착되
교착하 IT:YEOI P:에_의해,교착되
교차되
교차하 IT:YEOI P:에_의해,교차되
교체되
교체하 IT:YEOI P:에_의해,교체되
교통하 IT:YEOI
교합하 IT:YEOI
교환되
교환하 IT:YEOI P:에_의해,교환되
교화되
교화하 IT:YEOI P:에_의해,교화되
국산화하 IT:YEOI
국영화되
국영화하 IT:YEOI P:에_의해,국영화되
국유화되
국유화하 IT:YEOI P:에_의해,국유화되
국제화되
국제화하 IT:YEOI P:에_의해,국제화되
국한되
국한하 IT:YEOI P:에_의해,국한되
구가하 IT:YEOI
구걸하 IT:YEOI
구경나
구경시키
구경하 IT:YEOI
구겨지
구금되
구금하 IT:YEOI P:에_의해,구금되
구기
구깃구깃하 IT:YEOI
군것질하 IT:YEOI
군림하 IT:YEOI
군말하 IT:YEOI
군소리하 IT:YEOI
군집하 IT:YEOI
굳
굳어지
굳히
구독하 IT:YEOI
구동하 IT:YEOI
굴 IT:R
굴러가 IT:KEORAI
굴러다니
굴러들 IT:R
굴러떨어지
굴러먹
굴러오 IT:NEORAI
굴리
굶
굶기
굶주리
굴복되
굴복시키
굴복하 IT:YEOI P:에_의해,굴복되
굴절되
굴절시키
굴절하 IT:YEOI P:에_의해,굴절되
굴종하 IT:YEOI
굴하 IT:YEOI
구령하 IT:YEOI
구류되
구류하 IT:YEOI P:에_의해,구류되
구르 IT:REUI
굼실거리
굼실굼실하 IT:YEOI
굼실대
구매하 IT:YEOI
구명되
구명하 IT:YEOI P:에_의해,구명되
굽 IT:BI
굽신거리
굽실거리
굽실굽실하 IT:YEOI
굽실대
굽실하 IT:YEOI
굽어보
굽어보이
굽어살피
굽이치
굽죄
굽죄이
굽히
구박하 IT:YEOI
구별되
구별하 IT:YEOI P:에_의해,구별되
구보하 IT:YEOI
구분되
구분하 IT:YEOI P:에_의해,구분되
구불거리
구불대
구부러지
구부리
구비되
구비하 IT:YEOI P:에_의해,구비되
굿하 IT:YEOI
구사되
구상되
구상하 IT:YEOI P:에_의해,구상되
구상화되
구상화하 IT:YEOI P:에_의해,구상화되
구사하 IT:YEOI P:에_의해,구사되
구성되
구성하 IT:YEOI P:에_의해,구성되
구속당하 IT:YEOI
구속되
구속하 IT:YEOI P:에_의해,구속되 P2:에게,구속당하
구술하 IT:YEOI
구슬리
구시렁거리
구시렁구시렁하 IT:YEOI
구시렁대
궁리하 IT:YEOI
궁상떨 IT:R
구애되
구애하 IT:YEOI P:에_의해,구애되
구연되
구연하 IT:YEOI P:에_의해,구연되
구완하 IT:YEOI
구원되
구원하 IT:YEOI P:에_의해,구원되
구워삶
구인되
구인하 IT:YEOI P:에_의해,구인되
구입하 IT:YEOI
구전되
구전하 IT:YEOI P:에_의해,구전되
구제되
구제하 IT:YEOI P:에_의해,구제되
구조되
구조하 IT:YEOI P:에_의해,구조되
구조화되
구조화하 IT:YEOI P:에_의해,구조화되
구직하 IT:YEOI
구체화되
구체화하 IT:YEOI P:에_의해,구체화되
구축되
구축하 IT:YEOI P:에_의해,구축되
구출되
구출하 IT:YEOI P:에_의해,구출되
구타하 IT:YEOI
구토하 IT:YEOI
구하 IT:YEOI
구현되
구현하 IT:YEOI P:에_의해,구현되
구형되
구형하 IT:YEOI P:에_의해,구형되
구혼하 IT:YEOI
구호하 IT:YEOI
구획되
구획하 IT:YEOI P:에_의해,구획되
권고하 IT:YEOI
권면하 IT:YEOI
권유하 IT:YEOI
권장되
권장하 IT:YEOI P:에_의해,권장되
권하 IT:YEOI
궐기하 IT:YEOI
궤멸되
궤멸하 IT:YEOI P:에_의해,궤멸되
귀가시키
귀가하 IT:YEOI
귀결되
귀결시키
귀결하 IT:YEOI P:에_의해,귀결되
귀경하 IT:YEOI
귀국하 IT:YEOI
귀납하 IT:YEOI
귀농하 IT:YEOI
귀담
귀담아듣 IT:DI
귀대하 IT:YEOI
귀동냥하 IT:YEOI
귀띔하 IT:YEOI
귀먹
귓속말하 IT:YEOI
귀성하 IT:YEOI
귀속되
귀속하 IT:YEOI P:에_의해,귀속되
귀순하 IT:YEOI
귀양살이하 IT:YEOI
귀엣말하 IT:YEOI
귀여워하 IT:YEOI
귀의하 IT:YEOI
귀착되
귀착하 IT:YEOI P:에_의해,귀착되
귀천하 IT:YEOI
귀항하 IT:YEOI
귀향하 IT:YEOI
귀환하 IT:YEOI
귀화하 IT:YEOI
규격화되
규격화하 IT:YEOI P:에_의해,규격화되
균열되
균열하 IT:YEOI P:에_의해,균열되
규명되
규명하 IT:YEOI P:에_의해,규명되
규범화되
규범화하 IT:YEOI P:에_의해,규범화되
규정되
규정짓 IT:SI
규정하 IT:YEOI P:에_의해,규정되
규제되
규제하 IT:YEOI P:에_의해,규제되
규탄되
규탄하 IT:YEOI P:에_의해,규탄되
규합되
규합하 IT:YEOI P:에_의해,규합되
극기하 IT:YEOI
극대화되
극대화하 IT:YEOI P:에_의해,극대화되
극력하 IT:YEOI
극복되
극복하 IT:YEOI P:에_의해,극복되
극소화되
극소화하 IT:YEOI P:에_의해,극소화되
극언하 IT:YEOI
극찬하 IT:YEOI
극하 IT:YEOI
극화되
극화하 IT:YEOI P:에_의해,극화되
근검절약하 IT:YEOI
근거하 IT:YEOI
근대화되
근대화하 IT:YEOI P:에_의해,근대화되
근무하 IT:YEOI
근속하 IT:YEOI
근신하 IT:YEOI
근심되
근심하 IT:YEOI P:에_의해,근심되
근절되
근절하 IT:YEOI P:에_의해,근절되
근접하 IT:YEOI
근질거리
근질대
근질이
그늘지
긁 P:에게,=히
긁어내
긁어내리
긁어모으 IT:EUI
긁적거리
긁적긁적하 IT:YEOI
긁적대
긁적이
긁히
글공부하 IT:YEOI
글썽거리
글썽글썽하 IT:YEOI
글썽대
글썽이
글썽하 IT:YEOI
그러
그럭저럭하 IT:YEOI
그러모으 IT:EUI
그렁그렁하 IT:YEOI
그렁저렁하 IT:YEOI
그러안
그러쥐
그르 IT:REUI
그릇되
그르치
그리
그리되
그리워하 IT:YEOI
그리하 IT:YEOI P:에_의해,그리되
금기시되
금기시하 IT:YEOI P:에_의해,금기시되
금기하 IT:YEOI
금식하 IT:YEOI
금연하 IT:YEOI
금욕하 IT:YEOI
금의환향하 IT:YEOI
금주하 IT:YEOI
금지당하 IT:YEOI
금지되
금지하 IT:YEOI P:에_의해,금지되 P2:에게,금지당하
금하 IT:YEOI
그만두
그만하 IT:YEOI
급감하 IT:YEOI
급강하하 IT:YEOI
급등하 IT:YEOI
급락하 IT:YEOI
급매하 IT:YEOI
급반등하 IT:YEOI
급변하 IT:YEOI
급부상하 IT:YEOI
급상승하 IT:YEOI
급사하 IT:YEOI
급선회하 IT:YEOI
급성장하 IT:YEOI
급수되
급수하 IT:YEOI P:에_의해,급수되
급습하 IT:YEOI
급식하 IT:YEOI
급신장하 IT:YEOI
급유하 IT:YEOI
급전되
급전하 IT:YEOI P:에_의해,급전되
급정거하 IT:YEOI
급정지하 IT:YEOI
급정차하 IT:YEOI
급제하 IT:YEOI
급조되
급조하 IT:YEOI P:에_의해,급조되
급증하 IT:YEOI
급진전되
급진전하 IT:YEOI P:에_의해,급진전되
급체하 IT:YEOI
급파되
급파하 IT:YEOI P:에_의해,급파되
급회전하 IT:YEOI
긋 IT:SI
그슬 IT:R P:에게,=리
그슬리
긍정하 IT:YEOI
그을 IT:R P:에게,=리
그을리
그치
기
기각되
기각하 IT:YEOI P:에_의해,기각되
기겁하 IT:YEOI
기거하 IT:YEOI
기계화되
기계화하 IT:YEOI P:에_의해,기계화되
기공되
기공하 IT:YEOI P:에_의해,기공되
기고하 IT:YEOI
기권하 IT:YEOI
기꺼워하 IT:YEOI
긴말하 IT:YEOI
긴장되
긴장시키
긴장하 IT:YEOI P:에_의해,긴장되
긴축되
긴축하 IT:YEOI P:에_의해,긴축되
기념되
기념하 IT:YEOI P:에_의해,기념되
기능하 IT:YEOI
긷 IT:DI
기다리
기대
기대되
기대서
기대앉
기대하 IT:YEOI P:에_의해,기대되
기도되
기동하 IT:YEOI
기도하 IT:YEOI P:에_의해,기도되
길 IT:R
길들 IT:R
길들이
길어지
기록되
기록하 IT:YEOI P:에_의해,기록되
기르 IT:REUI
기름칠하 IT:YEOI
기리
기립하 IT:YEOI
김매
김빠지
김새
김장하 IT:YEOI
기만하 IT:YEOI
깁 IT:BI
깁스하 IT:YEOI
기반하 IT:YEOI
기별하 IT:YEOI
기부되
기부하 IT:YEOI P:에_의해,기부되
기뻐하 IT:YEOI
깃들 IT:R
깃들이
기상하 IT:YEOI
기사화되
기사화하 IT:YEOI P:에_의해,기사화되
기사회생하 IT:YEOI
기생하 IT:YEOI
기소되
기소하 IT:YEOI P:에_의해,기소되
기숙하 IT:YEOI
기술되
기술하 IT:YEOI P:에_의해,기술되
기습하 IT:YEOI
기승하 IT:YEOI
기안하 IT:YEOI
기약하 IT:YEOI
기억나
기억되
기억시키
기억하 IT:YEOI P:에_의해,기억되
기어가 IT:KEORAI
기어들 IT:R
기업화되
기업화하 IT:YEOI P:에_의해,기업화되
기어오르 IT:EUI
기여하 IT:YEOI
기용되
기용하 IT:YEOI P:에_의해,기용되
기우뚱거리
기우뚱기우뚱하 IT:YEOI
기우뚱대
기우뚱하 IT:YEOI
기울 IT:R
기울어지
기울이
기웃거리
기웃기웃하 IT:YEOI
기웃대
기웃하 IT:YEOI
기원하 IT:YEOI
기인되
기인하 IT:YEOI P:에_의해,기인되
기입되
기입하 IT:YEOI P:에_의해,기입되
기재되
기재하 IT:YEOI P:에_의해,기재되
기절초풍하 IT:YEOI
기절하 IT:YEOI
기정사실화되
기정사실화하 IT:YEOI P:에_의해,기정사실화되
기존하 IT:YEOI
기죽
기죽이
기증되
기증하 IT:YEOI P:에_의해,기증되
기진맥진하 IT:YEOI
기진하 IT:YEOI
기착하 IT:YEOI
기초하 IT:YEOI
기침하 IT:YEOI
기탁하 IT:YEOI
기표하 IT:YEOI
기피하 IT:YEOI
기하 IT:YEOI
기함하 IT:YEOI
기형화되
기형화하 IT:YEOI P:에_의해,기형화되
기화하 IT:YEOI
기획되
기획하 IT:YEOI P:에_의해,기획되
까
깎 P:에게,=이
깎아내리
깎이
까놓
까닥거리
까닥까닥하 IT:YEOI
까닥대
까닥이
까닥하 IT:YEOI
까뒤집
까딱거리
까딱까딱하 IT:YEOI
까딱대
까딱이
까딱하 IT:YEOI
깔 IT:R P:에게,=리
깔깔거리
깔깔대
깔깔하 IT:YEOI
깔딱거리
깔딱대
깔딱이
깔딱하 IT:YEOI
깔리
깔보
깔아뭉개
깔짝거리
깔짝깔짝하 IT:YEOI
깔짝대
깔짝이
까라지
까르륵거리
까르륵대
까르륵하 IT:YEOI
까르르거리
까르르대
까르르하 IT:YEOI
깜박거리
깜박깜박하 IT:YEOI
깜박대
깜박이
깜박하 IT:YEOI
깜빡거리
깜빡깜빡하 IT:YEOI
깜빡대
깜빡이
깜빡하 IT:YEOI
깜작거리
깜작깜작하 IT:YEOI
깜작대
깜작이
깜작하 IT:YEOI
깜짝거리
깜짝깜짝하 IT:YEOI
깜짝대
깜짝이
깜짝하 IT:YEOI
까먹
까물거리
까물까물하 IT:YEOI
까물대
까무러지
까무러치
깝죽거리
깝죽깝죽하 IT:YEOI
깝죽대
깝죽이
까발리
까불 IT:R
까불거리
까불까불하 IT:YEOI
까불대
까부라지
까부르 IT:REUI
까부수
깡충거리
깡충깡충하 IT:YEOI
깡충대
까옥거리
까이
깨
깨갱거리
깨갱깨갱하 IT:YEOI
깨갱대
깨끗해지
깨나
깨닫 IT:DI
깨뜨리
깨물 IT:R
깨부수
깽깽거리
깽깽대
깽깽하 IT:YEOI
깨어나
깨어지
깨우
깨우치
깨이
깨작거리
깨작대
깨작이
깨지
깨치
깨트리
꺾 P:에게,=이
꺾꽂이하 IT:YEOI
꺾이
꺼꾸러지
꺼내
꺼뜨리
껄껄거리
껄껄대
껄껄하 IT:YEOI
껄떡거리
껄떡껄떡하 IT:YEOI
껄떡대
껄떡이
껄떡하 IT:YEOI
꺼려지
꺼리
껌벅거리
껌벅껌벅하 IT:YEOI
껌벅대
껌벅이
껌벅하 IT:YEOI
껑충거리
껑충껑충하 IT:YEOI
껑충대
꺼지
껴들 IT:R
껴묻
껴안
껴입
껴입히
꼬 P:에게,=이
꼬깃꼬깃하 IT:YEOI
꼬꾸라지
꼬나보
꼬느 IT:EUI
꼬드기
꼴값하 IT:YEOI
꼴깍하 IT:YEOI
꼴리
꼬라박
꼬르륵거리
꼬르륵대
꼬르륵하 IT:YEOI
꼼지락거리
꼼지락꼼지락하 IT:YEOI
꼼지락대
꼼지락하 IT:YEOI
꼼짝하 IT:YEOI
꼬물거리
꼬물꼬물하 IT:YEOI
꼬물대
꼽 P:에게,=히
꼽히
꼬불거리
꼬불대
꼬불치
꼬부라지
꼬부리
꽁하 IT:YEOI
꼬이
꽂 P:에게,=히
꽂히
꼬집 P:에게,=히
꼬집히
꽃꽂이하 IT:YEOI
꽃피
꽝꽝거리
꽝꽝대
꽥꽥거리
꽥꽥대
꽥꽥하 IT:YEOI
꾀
꾀부리
꾀어내
꾀이
꾀하 IT:YEOI
꾸
꾸기
꾸깃꾸깃하 IT:YEOI
꿀꺽하 IT:YEOI
꿀꿀거리
꿀꿀대
꿀꿀하 IT:YEOI
꿀리
꿇
꿇리
꿇어앉
꿇어앉히
꾸르륵거리
꾸르륵꾸르륵하 IT:YEOI
꾸르륵대
꾸르륵하 IT:YEOI
꾸리
꿈꾸
꿈지럭거리
꿈지럭꿈지럭하 IT:YEOI
꿈지럭대
꿈지럭하 IT:YEOI
꿈쩍하 IT:YEOI
꿈틀거리
꿈틀꿈틀하 IT:YEOI
꿈틀대
꿈틀하 IT:YEOI
꾸물거리
꾸물꾸물하 IT:YEOI
꾸물대
꾸미
꾸벅꾸벅하 IT:YEOI
꾸벅이
꾸벅하 IT:YEOI
꾸부러지
꾸부리
꿍얼대
꿍치
꿍하 IT:YEOI
꾸중하 IT:YEOI
꾸지람하 IT:YEOI
꾸짖
꿰 P:에게,=이
꿰뚫
꿰맞추
꿰매
꿰이
꿰지
꿰차
뀌
끄 IT:EUI
끈적거리
끈적대
끈적이
끊 P:에게,=기
끊기
끊어지
끊이
끄덕거리
끄덕끄덕하 IT:YEOI
끄덕대
끄덕이
끄덕하 IT:YEOI
끌 IT:R P:에게,=리
끌려가 IT:KEORAI
끌려들 IT:R
끌려오 IT:NEORAI
끌리
끌어가 IT:KEORAI
끌어내
끌어내리
끌어넣
끌어당기
끌어대
끌어들이
끌어모으 IT:EUI
끌어안
끌어오 IT:NEORAI
끌어올리
끓
끓어넘치
끓어오르 IT:EUI
끓이
끄르 IT:REUI
끔벅거리
끔벅끔벅하 IT:YEOI
끔벅대
끔벅이
끔벅하 IT:YEOI
끙끙거리
끙끙대
끙끙하 IT:YEOI
끄적거리
끄적대
끄적이
끄집
끄집어내
끝나
끝내
끝내주
끝닿
끝막음하 IT:YEOI
끝마무리하 IT:YEOI
끝마치
끝맺
끝장나
끝장내
끼 P:에게,=이
끽하 IT:YEOI
낄낄거리
낄낄대
낄낄하 IT:YEOI
낑낑거리
낑낑대
낑낑하 IT:YEOI
끼얹
끼어들 IT:R
끼우
끼이
끼적거리
끼적끼적하 IT:YEOI
끼적대
끼적이
끼치
나
낙관하 IT:YEOI
낙담하 IT:YEOI
낙뢰하 IT:YEOI
낙망하 IT:YEOI
낙마하 IT:YEOI
낙방하 IT:YEOI
낙상하 IT:YEOI
낙선되
낙선하 IT:YEOI P:에_의해,낙선되
낙서하 IT:YEOI
낙승하 IT:YEOI
낙심하 IT:YEOI
낙오되
낙오하 IT:YEOI P:에_의해,낙오되
낙인찍 P:에게,=히
낙인찍히
낙점되
낙점하 IT:YEOI P:에_의해,낙점되
낙제하 IT:YEOI
낙착되
낙착하 IT:YEOI P:에_의해,낙착되
낙찰되
낙찰하 IT:YEOI P:에_의해,낙찰되
낙천되
낙천하 IT:YEOI P:에_의해,낙천되
낙태하 IT:YEOI
낙하하 IT:YEOI
낙향하 IT:YEOI
낙후되
낙후하 IT:YEOI P:에_의해,낙후되
나가 IT:KEORAI
나가떨어지
낚 P:에게,=이
낚시질하 IT:YEOI
낚시하 IT:YEOI
낚아채
낚이
난도질하 IT:YEOI
난립하 IT:YEOI
난무하 IT:YEOI
난산하 IT:YEOI
난사하 IT:YEOI
난입하 IT:YEOI
난자당하 IT:YEOI
난자하 IT:YEOI P:에게,난자당하
난타하 IT:YEOI
난투하 IT:YEOI
난파되
난파하 IT:YEOI P:에_의해,난파되
나누 P:에게,나뉘
나누어지
나누이
나뉘
나다니
나달나달하 IT:YEOI
나대
나돌 IT:R
나동그라지
나둥그러지
나뒹굴 IT:R
나들 IT:R
나들이하 IT:YEOI
날 IT:R
낡
날갯짓하 IT:YEOI
날뛰
날름거리
날름날름하 IT:YEOI
날름대
날름하 IT:YEOI
날리
날아가 IT:KEORAI
날아다니
날아들 IT:R
날아오 IT:NEORAI
날아오르 IT:EUI
날인하 IT:YEOI
날조되
날조하 IT:YEOI P:에_의해,날조되
날치
날치기하 IT:YEOI
나르 IT:REUI
남
남겨지
남기
남모르 IT:REUI
남발되
남발하 IT:YEOI P:에_의해,남발되
남아나
남아돌 IT:R
남용되
남용하 IT:YEOI P:에_의해,남용되
남진하 IT:YEOI
남침하 IT:YEOI
남파되
남파하 IT:YEOI P:에_의해,남파되
남하하 IT:YEOI
남행하 IT:YEOI
남획하 IT:YEOI
나무라
나무하 IT:YEOI
납득되
납득시키
납득하 IT:YEOI P:에_의해,납득되
납북되
납부되
납부하 IT:YEOI P:에_의해,납부되
납시
납입되
납입하 IT:YEOI P:에_의해,납입되
납치되
납치하 IT:YEOI P:에_의해,납치되
납품하 IT:YEOI
나부끼
나부대
나불거리
나불나불하 IT:YEOI
나불대
나붓거리
나붙
나빠지
낫 IT:SI
나서
낭독되
낭독하 IT:YEOI P:에_의해,낭독되
낭비되
낭비하 IT:YEOI P:에_의해,낭비되
낭송하 IT:YEOI
낭패하 IT:YEOI
나아가 IT:KEORAI
나앉
나아지
나열되
나열하 IT:YEOI P:에_의해,나열되
나오 IT:NEORAI
낮아지
낮잡
낮추
나자빠지
낯모르 IT:REUI
나타나
나타내
나포되
나포하 IT:YEOI P:에_의해,나포되
나풀거리
나풀나풀하 IT:YEOI
나풀대
낳
내
내가 IT:KEORAI
내갈기
내걸 IT:R P:에게,=리
내걸리
내기하 IT:YEOI
내놓
내닫 IT:DI
내달리
내다버리
내다보
내다보이
내던지
내돌리
내동댕이치
내두르 IT:EUI
내드리
내딛
내디디
내뛰
내려가 IT:KEORAI
내려놓
내려다보
내려다보이
내려뜨리
내려받
내려보내
내려서
내려쓰 IT:EUI
내려앉
내려오 IT:NEORAI
내려지
내려찍
내려치
내려트리
내로라하 IT:YEOI
내리
내리갈기
내리긋 IT:SI
내리깔 IT:R P:에게,=리
내리깔리
내리꽂 P:에게,=히
내리꽂히
내리눌리
내리누르 IT:REUI P:에게,내리눌리
내리뜨 IT:EUI
내리붓 IT:SI
내리비추
내리비치
내리지르 IT:REUI
내리쪼이
내리쬐
내리찍
내리치
내리퍼붓 IT:SI
냄새나
내맡기
내먹
내면화되
내면화하 IT:YEOI P:에_의해,내면화되
내몰 IT:R P:에게,=리
내몰리
내밀 IT:R P:에게,=리
내밀리
내방하 IT:YEOI
내뱉
내버리
내보
내보내
내보이
내불 IT:R
내붙이
내비치
내빼
내뻗
내뻗치
내뽑
내뿜
내사하 IT:YEOI
내색하 IT:YEOI
내세우
내솟
내쉬
내습하 IT:YEOI
내쏘
내쏟
냉각되
냉각하 IT:YEOI P:에_의해,냉각되
냉대하 IT:YEOI
냉동되
냉동하 IT:YEOI P:에_의해,냉동되
냉소하 IT:YEOI
내어놓
내오 IT:NEORAI
내왕하 IT:YEOI
내외하 IT:YEOI
내원하 IT:YEOI
내장되
내장하 IT:YEOI P:에_의해,내장되
내재되
내재하 IT:YEOI P:에_의해,내재되
내젓 IT:SI
내정되
내정하 IT:YEOI P:에_의해,내정되
내조하 IT:YEOI
내주
내지르 IT:REUI
내쫓 P:에게,=기
내쫓기
내차
내치
내침하 IT:YEOI
내키
내통하 IT:YEOI
내팽개치
내포되
내포하 IT:YEOI P:에_의해,내포되
내한하 IT:YEOI
내휘두르 IT:REUI
내흔들 IT:R
넉넉잡
넋두리하 IT:YEOI
너덜거리
너덜너덜하 IT:YEOI
너덜대
널 IT:R
널뛰
널름거리
널름널름하 IT:YEOI
널름대
널름하 IT:YEOI
널리
넓어지
넓히
널브러지
널어놓
넘
넘겨다보
넘겨받
넘겨주
넘겨짚
넘기
넘나들 IT:R
넘보
넘실거리
넘실넘실하 IT:YEOI
넘실대
넘실하 IT:YEOI
넘어가 IT:KEORAI
넘어다보
넘어뜨리
넘어서
넘어오 IT:NEORAI
넘어지
넘쳐흐르 IT:EUI
넘치
너무하 IT:YEOI
넙죽거리
넙죽넙죽하 IT:YEOI
넙죽대
넙죽하 IT:YEOI
너울거리
너울너울하 IT:YEOI
너울대
너울지
너털거리
너털너털하 IT:YEOI
너털대
너풀거리
너풀너풀하 IT:YEOI
너풀대
넣
녹
녹슬 IT:R
녹아내리
녹아들 IT:R
녹음되
녹음하 IT:YEOI P:에_의해,녹음되
녹이
녹화되
녹화하 IT:YEOI P:에_의해,녹화되
노골화되
노골화하 IT:YEOI P:에_의해,노골화되
논란되
논란하 IT:YEOI P:에_의해,논란되
논박되
논박하 IT:YEOI P:에_의해,논박되
논변하 IT:YEOI
논설하 IT:YEOI
논술하 IT:YEOI
논의되
논의하 IT:YEOI P:에_의해,논의되
논쟁하 IT:YEOI
논증되
논증하 IT:YEOI P:에_의해,논증되
논파하 IT:YEOI
논평하 IT:YEOI
논하 IT:YEOI
노느 IT:EUI
노닐 IT:R
노닥거리
노닥노닥하 IT:YEOI
노닥대
노닥이
노동하 IT:YEOI
놀 IT:R
놀고먹
놀라
놀라워하 IT:YEOI
놀래
놀리
놀아나
놀이하 IT:YEOI
노래지
노래하 IT:YEOI
노략질하 IT:YEOI
노력하 IT:YEOI
노려보
노름하 IT:YEOI
노리
노망나
노발대발하 IT:YEOI
노숙하 IT:YEOI
노심초사하 IT:YEOI
농간하 IT:YEOI
농단하 IT:YEOI
농담하 IT:YEOI
농락하 IT:YEOI
농사짓 IT:SI
농성하 IT:YEOI
농익
농지거리하 IT:YEOI
농축되
농축하 IT:YEOI P:에_의해,농축되
농하 IT:YEOI
노여워하 IT:YEOI
노정하 IT:YEOI
노출되
노출하 IT:YEOI P:에_의해,노출되
노크하 IT:YEOI
높아지
높이
놓 P:에게,=이
놓아기르 IT:REUI
놓아두
놓아먹이
놓아주
놓여나
놓이
놓치
노하 IT:YEOI
노화되
노화하 IT:YEOI P:에_의해,노화되
놔두
놔주
뇌
뇌까리
뇌사하 IT:YEOI
누
눅
눅이
누그러들 IT:R
누그러뜨리
누그러지
누그러트리
누그리
눈가림하 IT:YEOI
눈감
눈뜨 IT:EUI
눈싸움하 IT:YEOI
눈여겨보
눈짐작하 IT:YEOI
눈짓하 IT:YEOI
눈치채
눋 IT:DI
눌러놓
눌러살 IT:R
눌러쓰 IT:EUI
눌러앉
눌리
눌어붙
누락되
누락하 IT:YEOI P:에_의해,누락되
누레지
누르 IT:REUI P:에게,눌리
누리
눕 IT:BI
눕히
누비
누설되
누설하 IT:YEOI P:에_의해,누설되
누이
누적되
누적하 IT:YEOI P:에_의해,누적되
누전되
누전하 IT:YEOI P:에_의해,누전되
누출되
누출하 IT:YEOI P:에_의해,누출되
뉘
뉘엿거리
뉘엿대
뉘우치
느글거리
느글느글하 IT:YEOI
느글대
느끼
늘 IT:R
늙
늘리 P:에_의해,늘어나
늘어나
늘어놓
늘어뜨리
늘어서
늘어지
늘이
느려지
느물거리
느물느물하 IT:YEOI
느물대
능가하 IT:YEOI
능글거리
능글대
능멸하 IT:YEOI
능욕하 IT:YEOI
늦
늦되
늦어지
늦추
늦춰지
니글거리
니글니글하 IT:YEOI
니글대
닥쳐오 IT:NEORAI
닥치
다가가 IT:KEORAI
다가서
다가오 IT:NEORAI
다그치
닦 P:에게,=이
닦달하 IT:YEOI
닦아세우
닦이
단결되
단결하 IT:YEOI P:에_의해,단결되
단교하 IT:YEOI
단념하 IT:YEOI
단련되
단련시키
단련하 IT:YEOI P:에_의해,단련되
단발하 IT:YEOI
단산하 IT:YEOI
단속되
단속하 IT:YEOI P:에_의해,단속되
단순화되
단순화시키
단순화하 IT:YEOI P:에_의해,단순화되
단수되
단수하 IT:YEOI P:에_의해,단수되
단식하 IT:YEOI
단언하 IT:YEOI
단일화되
단일화하 IT:YEOI P:에_의해,단일화되
단장되
단장하 IT:YEOI P:에_의해,단장되
단전되
단전하 IT:YEOI P:에_의해,단전되
단절되
단절하 IT:YEOI P:에_의해,단절되
단정하 IT:YEOI
단죄되
단죄하 IT:YEOI P:에_의해,단죄되
단축되
단축하 IT:YEOI P:에_의해,단축되
단합되
단합하 IT:YEOI P:에_의해,단합되
단행되
단행하 IT:YEOI P:에_의해,단행되
다녀가 IT:KEORAI
다녀오 IT:NEORAI
다니
닫 P:에게,=히
닫아걸 IT:R
닫치
닫히
다다르 IT:EUI
다독거리
다독다독하 IT:YEOI
다독대
다독이
다듬
다듬어지
다듬질하 IT:YEOI
달 IT:R
달가워하 IT:YEOI
달관하 IT:YEOI
달구
달그락거리
달그락달그락하 IT:YEOI
달그락대
달그락하 IT:YEOI
달달거리
달달대
달달하 IT:YEOI
달라붙
달랑거리
달랑달랑하 IT:YEOI
달랑대
달랑이
달라지
달래
달려가 IT:KEORAI
달려들 IT:R
달려오 IT:NEORAI
달리
달리기하 IT:YEOI
달리하 IT:YEOI
닮
달맞이하 IT:YEOI
달성되
달성하 IT:YEOI P:에_의해,달성되
달싹거리
달싹대
달싹이
달싹하 IT:YEOI
달아나
달아매
달아오르 IT:EUI
달음박질치
달음박질하 IT:YEOI
달음질치
달음질하 IT:YEOI
달이
닳
달하 IT:YEOI
다루
다리
다림질하 IT:YEOI
다리미질하 IT:YEOI
담 P:에게,=기
담그 IT:EUI
담금질하 IT:YEOI
담기
담당하 IT:YEOI
담보하 IT:YEOI
담소하 IT:YEOI
담쌓
담아내
담임하 IT:YEOI
담판하 IT:YEOI
담합하 IT:YEOI
담화하 IT:YEOI
다물 IT:R P:에게,=리
다물리
답례하 IT:YEOI
답방하 IT:YEOI
답배하 IT:YEOI
답변하 IT:YEOI
답보하 IT:YEOI
답사하 IT:YEOI
답습하 IT:YEOI
답신하 IT:YEOI
답장하 IT:YEOI
답하 IT:YEOI
다변화되
다변화하 IT:YEOI P:에_의해,다변화되
다산하 IT:YEOI
다스리
다시
당기
당도하 IT:YEOI
당면하 IT:YEOI
당부하 IT:YEOI
당선되
당선시키
당선하 IT:YEOI P:에_의해,당선되
당연시되
당연시하 IT:YEOI P:에_의해,당연시되
당첨되
당하 IT:YEOI
당혹하 IT:YEOI
당황시키
당황하 IT:YEOI
다양화되
다양화하 IT:YEOI P:에_의해,다양화되
다운되
다운로드하 IT:YEOI
다운하 IT:YEOI P:에_의해,다운되
다원화되
다원화하 IT:YEOI P:에_의해,다원화되
다음가 IT:KEORAI
다이빙하 IT:YEOI
다잡
다지
다짐하 IT:YEOI
다치
다투
닿
다하 IT:YEOI
대
대결하 IT:YEOI
대경실색하 IT:YEOI
대기시키
대기하 IT:YEOI
대꾸하 IT:YEOI
대납하 IT:YEOI
대담하 IT:YEOI
대답하 IT:YEOI
대동단결하 IT:YEOI
대동하 IT:YEOI
대두되
대두하 IT:YEOI P:에_의해,대두되
대들 IT:R
대련하 IT:YEOI
대령하 IT:YEOI
대롱거리
대롱대
대롱대롱하 IT:YEOI
대로하 IT:YEOI
대립되
대립하 IT:YEOI P:에_의해,대립되
대리하 IT:YEOI
대면하 IT:YEOI
대물리
대물림하 IT:YEOI
대변되
대변하 IT:YEOI P:에_의해,대변되
대별되
대별하 IT:YEOI P:에_의해,대별되
대보
대부하 IT:YEOI
대비되
대비하 IT:YEOI P:에_의해,대비되
대성공하 IT:YEOI
대성통곡하 IT:YEOI
대성하 IT:YEOI
대서특필하 IT:YEOI
대승하 IT:YEOI
대신하 IT:YEOI
대시하 IT:YEOI
댕기
대역하 IT:YEOI
대여하 IT:YEOI
대용되
대용하 IT:YEOI P:에_의해,대용되
대우하 IT:YEOI
대유행하 IT:YEOI
대응되
대응하 IT:YEOI P:에_의해,대응되
대입되
대입하 IT:YEOI P:에_의해,대입되
대작하 IT:YEOI
대적하 IT:YEOI
대전하 IT:YEOI
대절하 IT:YEOI
대접하 IT:YEOI
대조되
대조하 IT:YEOI P:에_의해,대조되
대좌하 IT:YEOI
대중하 IT:YEOI
대중화되
대중화하 IT:YEOI P:에_의해,대중화되
대질하 IT:YEOI
대청소하 IT:YEOI
대처하 IT:YEOI
대체되
대체하 IT:YEOI P:에_의해,대체되
대출하 IT:YEOI
대취하 IT:YEOI
대치되
대치시키
대칭되
대칭하 IT:YEOI P:에_의해,대칭되
대치하 IT:YEOI P:에_의해,대치되
대통하 IT:YEOI
대파하 IT:YEOI
대패하 IT:YEOI
대표되
대표하 IT:YEOI P:에_의해,대표되
대필하 IT:YEOI
대피하 IT:YEOI
대하 IT:YEOI
대항하 IT:YEOI
대행하 IT:YEOI
대형화되
대형화하 IT:YEOI P:에_의해,대형화되
대환영하 IT:YEOI
대화하 IT:YEOI
던져두
던지
더듬
더듬거리
더듬대
더듬더듬하 IT:YEOI
덜 IT:R
덜그럭거리
덜그럭대
덜그럭덜그럭하 IT:YEOI
덜그럭하 IT:YEOI
덜덜거리
덜덜대
덜덜하 IT:YEOI
덜렁거리
덜렁대
덜렁덜렁하 IT:YEOI
덜렁이
덜컥거리
덜컥대
덜컥덜컥하 IT:YEOI
덜컥이
덜컥하 IT:YEOI
덜커덕거리
덜커덕대
덜커덕덜커덕하 IT:YEOI
덜커덕하 IT:YEOI
덜커덩거리
덜커덩대
덜커덩덜커덩하 IT:YEOI
덜커덩하 IT:YEOI
덜컹거리
덜컹대
덜컹덜컹하 IT:YEOI
덜컹이
덜컹하 IT:YEOI
더럽히
더러워지
덤벙거리
덤벙대
덤벙이
덤벼들 IT:R
덤비
덤핑하 IT:YEOI
덥히
더불 IT:R
덧나
덧대
덧바르 IT:REUI
덧보태
덧붙
덧붙이
덧세우
덧쓰 IT:EUI
덧씌우
덧입
덧칠하 IT:YEOI
덩달 IT:R
덩실거리
덩실대
덩실덩실하 IT:YEOI
덩어리지
더워지
덮 P:에게,=이
덮어놓
덮어쓰 IT:EUI
덮이
덮치
더하 IT:YEOI
데
데려가 IT:KEORAI
데려오 IT:NEORAI
데리
데모하 IT:YEOI
데뷔하 IT:YEOI
데우
데이트하 IT:YEOI
데치
독대하 IT:YEOI
독려하 IT:YEOI
독립되
독립시키
독립하 IT:YEOI P:에_의해,독립되
독백하 IT:YEOI
독서하 IT:YEOI
독식하 IT:YEOI
독재하 IT:YEOI
독점되
독점하 IT:YEOI P:에_의해,독점되
독주하 IT:YEOI
독차지하 IT:YEOI
독촉하 IT:YEOI
독파하 IT:YEOI
독학하 IT:YEOI
독해하 IT:YEOI
도강하 IT:YEOI
도금하 IT:YEOI
도난당하 IT:YEOI
돋
돋보이
돋아나
돋우
돋치
도닥거리
도닥대
도닥도닥하 IT:YEOI
도닥이
도달되
도달하 IT:YEOI P:에_의해,도달되
도둑맞
도둑질하 IT:YEOI
도드라지
돌 IT:R
돌격하 IT:YEOI
돌라붙
돌려놓
돌려받
돌려보내
돌려주
돌리
돌멩이질하 IT:YEOI
돌발하 IT:YEOI
돌변하 IT:YEOI
돌보
돌아가 IT:KEORAI
돌아가시
돌아눕
돌아다니
돌아다보
돌아들 IT:R
돌아보
돌아서
돌아앉
돌아오 IT:NEORAI
돌아치
돌입하 IT:YEOI
돌이키
돌진하 IT:YEOI
돌출되
돌출하 IT:YEOI P:에_의해,돌출되
돌파되
돌팔매질하 IT:YEOI
돌파하 IT:YEOI P:에_의해,돌파되
도란거리
도란대
도란도란하 IT:YEOI
도래하 IT:YEOI
도려내
도리
도리질하 IT:YEOI
도망가 IT:KEORAI
도망질치
도망치
도망하 IT:YEOI
도마질하 IT:YEOI
도맡
도맡기
도모되
도모하 IT:YEOI P:에_의해,도모되
도미하 IT:YEOI
돕 IT:BI
도박하 IT:YEOI
도발하 IT:YEOI
도배하 IT:YEOI
도산하 IT:YEOI
도살되
도살하 IT:YEOI P:에_의해,도살되
도사리
도색하 IT:YEOI
도식화되
도식화하 IT:YEOI P:에_의해,도식화되
도시하 IT:YEOI
도시화되
도시화하 IT:YEOI P:에_의해,도시화되
동감하 IT:YEOI
동거하 IT:YEOI
동결되
동결하 IT:YEOI P:에_의해,동결되
동경하 IT:YEOI
동고동락하 IT:YEOI
동글 IT:R
동그래지
동나
동냥하 IT:YEOI
동댕이치
동동거리
동동대
동맹하 IT:YEOI
동면하 IT:YEOI
동문서답하 IT:YEOI
동문수학하 IT:YEOI
동반되
동반하 IT:YEOI P:에_의해,동반되
동봉하 IT:YEOI
동분서주하 IT:YEOI
동사하 IT:YEOI
동석하 IT:YEOI
동숙하 IT:YEOI
동승하 IT:YEOI
동업하 IT:YEOI
동여매
동요되
동요시키
동요하 IT:YEOI P:에_의해,동요되
동원되
동원하 IT:YEOI P:에_의해,동원되
동의하 IT:YEOI
동이
동일시되
동일시하 IT:YEOI P:에_의해,동일시되
동작하 IT:YEOI
동정하 IT:YEOI
동조하 IT:YEOI
동질화되
동질화하 IT:YEOI P:에_의해,동질화되
동참하 IT:YEOI
동침하 IT:YEOI
동트 IT:EUI
동파되
동파하 IT:YEOI P:에_의해,동파되
동하 IT:YEOI
동행하 IT:YEOI
동화되
동화시키
동화하 IT:YEOI P:에_의해,동화되
도안하 IT:YEOI
도약하 IT:YEOI
도야하 IT:YEOI
도열하 IT:YEOI
도와주
도외시되
도외시하 IT:YEOI P:에_의해,도외시되
도용되
도용하 IT:YEOI P:에_의해,도용되
도입되
도입하 IT:YEOI P:에_의해,도입되
도적질하 IT:YEOI
도전하 IT:YEOI
도정하 IT:YEOI
도중하차하 IT:YEOI
도주하 IT:YEOI
도지
도착하 IT:YEOI
도청하 IT:YEOI
도출되
도출하 IT:YEOI P:에_의해,도출되
도취되
도취하 IT:YEOI P:에_의해,도취되
도치되
도치하 IT:YEOI P:에_의해,도치되
도킹하 IT:YEOI
도태되
도태시키
도태하 IT:YEOI P:에_의해,도태되
도통하 IT:YEOI
도피하 IT:YEOI
도해하 IT:YEOI
돼먹
되
되감 P:에게,=기
되감기
되가지
되넘기
되뇌
되돌 IT:R
되돌리
되돌아가 IT:KEORAI
되돌아보
되돌아서
되돌아오 IT:NEORAI
되묻 IT:DI
되받
되받아치
되바라지
되살 IT:R
되살리
되살아나
되새기
되새김질하 IT:YEOI
되세우
되쏘
되씹
되작거리
되작대
되작되작하 IT:YEOI
되작이
되잡
되짚
되찾
되팔 IT:R
되풀이되
되풀이하 IT:YEOI P:에_의해,되풀이되
두
두근거리
두근대
두근두근하 IT:YEOI
둔갑시키
둔갑하 IT:YEOI
둔화되
둔화시키
둔화하 IT:YEOI P:에_의해,둔화되
두둔하 IT:YEOI
두들기
두드러지
두드리
둘러대
둘러맞추
둘러매
둘러메
둘러보
둘러서
둘러싸 P:에게,=이
둘러싸이
둘러쌓
둘러쓰 IT:EUI
둘러앉
둘러치
둘리
둘째가 IT:KEORAI
두런거리
두런대
두런두런하 IT:YEOI
두려워하 IT:YEOI
두르 IT:REUI
두리번거리
두리번대
두리번두리번하 IT:YEOI
두말하 IT:YEOI
두문불출하 IT:YEOI
둥글 IT:R
둥그레지
두절되
두절하 IT:YEOI P:에_의해,두절되
뒈지
뒤끓
뒤덮 P:에게,=이
뒤덮이
뒤돌 IT:R
뒤돌아보
뒤돌아서
뒤따라가 IT:KEORAI
뒤따라오 IT:NEORAI
뒤따르 IT:EUI
뒤떨어지
뒤뚱거리
뒤뚱대
뒤뚱뒤뚱하 IT:YEOI
뒤뚱이
뒤뚱하 IT:YEOI
뒤로하 IT:YEOI
뒤미치
뒤바꾸 P:에게,뒤바뀌
뒤바뀌
뒤받
뒤밟
뒤범벅되
뒷걸음질치
뒷걸음질하 IT:YEOI
뒷걸음치
뒷받침되
뒷받침하 IT:YEOI P:에_의해,뒷받침되
뒷바라지하 IT:YEOI
뒷북치
뒷정리하 IT:YEOI
뒤서
뒤섞 P:에게,=이
뒤섞이
뒹굴 IT:R
뒤얽 P:에게,=히
뒤얽히
뒤엉키
뒤엎
뒤잇 IT:SI
뒤적거리
뒤적대
뒤적뒤적하 IT:YEOI
뒤적이
뒤져내
뒤좇
뒤죽박죽되
뒤지
뒤집 P:에게,=히
뒤집어쓰 IT:EUI
뒤집어씌우
뒤집어엎
뒤집어지
뒤집히
뒤쫓 P:에게,=기
뒤쫓기
뒤척거리
뒤척대
뒤척뒤척하 IT:YEOI
뒤척이
뒤처지
뒤쳐지
뒤치
뒤치다꺼리하 IT:YEOI
뒤치락거리
뒤치락대
뒤틀 IT:R P:에게,=리
뒤틀리
뒤틀어지
뒤흔들 IT:R P:에게,=리
뒤흔들리
득남하 IT:YEOI
득달하 IT:YEOI
득도하 IT:YEOI
득세하 IT:YEOI
득시글거리
득시글대
득시글득시글하 IT:YEOI
득실거리
득실대
득실득실하 IT:YEOI
득점하 IT:YEOI
득표하 IT:YEOI
드나들 IT:R
드날리
드높이
듣 IT:DI P:에게,들리
듣잡 IT:BI
들 IT:R
들고나
들고뛰
들고일어나
들까불 IT:R
들끓
들뛰
들뜨 IT:EUI
들락거리
들락날락하 IT:YEOI
들락대
들락이
들랑거리
들랑날랑하 IT:YEOI
들랑대
들러붙
들려오 IT:NEORAI
들려주
들르 IT:EUI
들리
들먹거리
들먹대
들먹들먹하 IT:YEOI
들먹이
들볶 P:에게,=이
들볶이
들썩거리
들썩대
들썩들썩하 IT:YEOI
들썩이
들썩하 IT:YEOI
들썽거리
들썽대
들썽들썽하 IT:YEOI
들썽하 IT:YEOI
들쑤시
들어가 IT:KEORAI
들어내
들어맞
들어먹
들어박히
들어붓 IT:SI
들어붙
들어서
들어앉
들어앉히
들어오 IT:NEORAI
들어주
들어차
들여가 IT:KEORAI
들여놓
들여다보
들여다보이
들여다뵈
들여보내
들여앉히
들여오 IT:NEORAI
들이
들이닥치
들이대
들이덤비
들이마시
들이밀 IT:R
들이박
들이받
들이붓
들이비치
들이쉬
들이치
들이켜
들추
들추어내
들춰내
들치
들키
들통나
드라이브하 IT:YEOI
드라이하 IT:YEOI
드러나
드러내
드러눕
드리
드리블하 IT:YEOI
드리우
드리워지
등교하 IT:YEOI
등극하 IT:YEOI
등기되
등기하 IT:YEOI P:에_의해,등기되
등단하 IT:YEOI
등락하 IT:YEOI
등록되
등록하 IT:YEOI P:에_의해,등록되
등반하 IT:YEOI
등분되
등분하 IT:YEOI P:에_의해,등분되
등산하 IT:YEOI
등용되
등용하 IT:YEOI P:에_의해,등용되
등원하 IT:YEOI
등위하 IT:YEOI
등장시키
등장하 IT:YEOI
등재되
등재하 IT:YEOI P:에_의해,등재되
등정하 IT:YEOI
등지
등치
등판하 IT:YEOI
등한시되
등한시하 IT:YEOI P:에_의해,등한시되
딛
디디
디밀 IT:R
디자인하 IT:YEOI
따
딱딱거리
딱딱대
따끔거리
따끔대
따끔따끔하 IT:YEOI
딴생각하 IT:YEOI
딴소리하 IT:YEOI
따내
따돌리
따따부따하 IT:YEOI
딸꾹질하 IT:YEOI
딸랑거리
딸랑대
딸랑딸랑하 IT:YEOI
딸랑이
딸리
따라가 IT:KEORAI
따라나서
따라다니
따라붙
따라서
따라오 IT:NEORAI
따라잡 P:에게,=히
따라잡히
따르 IT:EUI
따먹
땅기
따오 IT:NEORAI
따지
땋
때
때려눕히
때려누이
때려잡
때려죽이
때려치우
때리
땜질하 IT:YEOI
때맞추
땡땡이치
때우
때움질하 IT:YEOI
떠가 IT:KEORAI
떠나
떠나가 IT:KEORAI
떠나보내
떠나오 IT:NEORAI
떠내
떠내려가 IT:KEORAI
떠내려오 IT:NEORAI
떠넘기
떠다니
떠다밀 IT:R
떠돌 IT:R
떠돌아다니
떠들 IT:R
떠들썩하 IT:YEOI
떠듬거리
떠듬대
떠듬떠듬하 IT:YEOI
떨 IT:R
떨구
떨리
떨어내
떨어뜨리
떨어지
떨어트리
떨이하 IT:YEOI
떨치
떠맡
떠맡기
떠먹
떠먹이
떠메
떠밀 IT:R P:에게,=리
떠밀리
떠받
떠받들 IT:R
떠받치
떠받히
떠벌리
떠벌이
떠보
떵떵거리
떵떵대
떠안
떠안기
떠오 IT:NEORAI
떠올리
떠오르 IT:EUI
떼
떽떽거리
떼먹
떼밀 IT:R
떼쓰 IT:EUI
떼어먹
떼이
똑딱똑딱하 IT:YEOI
또박또박하 IT:YEOI
똥그래지
똥칠하 IT:YEOI
뚝딱거리
뚝딱대
뚝딱뚝딱하 IT:YEOI
뚝딱이
뚝딱하 IT:YEOI
뚜들기
뚜드리
뚫 P:에게,=리
뚫리
뚫어지
뚜벅거리
뚜벅대
뚜벅뚜벅하 IT:YEOI
뚜벅이
뚱기
뚱땅거리
뚱땅대
뚱땅뚱땅하 IT:YEOI
뛰
뛰놀 IT:R
뜀뛰
뜀박질하 IT:YEOI
뜀질하 IT:YEOI
뛰어가 IT:KEORAI
뛰어나가 IT:KEORAI
뛰어나오 IT:NEORAI
뛰어내리
뛰어넘
뛰어놀 IT:R
뛰어다니
뛰어들 IT:R
뛰어오 IT:NEORAI
뛰어오르 IT:EUI
뛰쳐나가 IT:KEORAI
뛰쳐나오 IT:NEORAI
뜨 IT:EUI
뜨개질하 IT:YEOI
뜨거워지
뜨끔거리
뜨끔대
뜨끔뜨끔하 IT:YEOI
뜯 P:에게,=기
뜯기
뜯어고치
뜯어내
뜯어말리
뜯어먹
뜯어보
뜻풀이되
뜻풀이하 IT:YEOI P:에_의해,뜻풀이되
뜻하 IT:YEOI
뜨이
띄
띄어쓰기하 IT:YEOI
띄우
띠
랭크되
렌트하 IT:YEOI
로그아웃하 IT:YEOI
로그인하 IT:YEOI
리드하 IT:YEOI
릴리스되
릴리스하 IT:YEOI P:에_의해,릴리스되
리메이크하 IT:YEOI
리바이벌되
리바이벌하 IT:YEOI P:에_의해,리바이벌되
리시브하 IT:YEOI
링크되
링크하 IT:YEOI P:에_의해,링크되
리콜하 IT:YEOI
막 P:에게,=히
막가 IT:KEORAI
막노동하 IT:YEOI
막론하 IT:YEOI
막말하 IT:YEOI
막살 IT:R
막아서
막히
마감되
마감하 IT:YEOI P:에_의해,마감되
만개하 IT:YEOI
만끽하 IT:YEOI
만나
만들 IT:R
만료되
만료하 IT:YEOI P:에_의해,만료되
만류하 IT:YEOI
만발하 IT:YEOI
만사형통하 IT:YEOI
만선하 IT:YEOI
만성화되
만성화하 IT:YEOI P:에_의해,만성화되
만수무강하 IT:YEOI
만연하 IT:YEOI
만장하 IT:YEOI
만족되
만족시키
만족하 IT:YEOI P:에_의해,만족되
만지
만지작거리
만지작대
만지작만지작하 IT:YEOI
만취되
만취하 IT:YEOI P:에_의해,만취되
많아지
만회하 IT:YEOI
마다하 IT:YEOI
말 IT:R
맑아지
말다툼하 IT:YEOI
말대꾸하 IT:YEOI
말대답하 IT:YEOI
말똥거리
말똥대
말똥말똥하 IT:YEOI
말라붙
말라비틀어지
말라빠지
말랑거리
말랑대
말라죽
말려들 IT:R
말리
말미암
말살되
말살하 IT:YEOI P:에_의해,말살되
말소되
말소하 IT:YEOI P:에_의해,말소되
말싸움하 IT:YEOI
말씀드리
말씀하 IT:YEOI
말아먹
말장난하 IT:YEOI
말조심하 IT:YEOI
말참견하 IT:YEOI
말하 IT:YEOI
마련되
마련하 IT:YEOI P:에_의해,마련되
마르 IT:REUI
마름질하 IT:YEOI
맘먹
마멸되
마멸하 IT:YEOI P:에_의해,마멸되
마모되
마모하 IT:YEOI P:에_의해,마모되
마무리되
마무리하 IT:YEOI P:에_의해,마무리되
마비되
마비시키
맛보
마사지하 IT:YEOI
마수걸이하 IT:YEOI
마스터하 IT:YEOI
마시
망각되
망각하 IT:YEOI P:에_의해,망각되
망가뜨리
망가지
망가트리
망라되
망라하 IT:YEOI P:에_의해,망라되
망명하 IT:YEOI
망보
망상하 IT:YEOI
망설이
망신당하 IT:YEOI
망신시키
망연자실하 IT:YEOI
망치
망하 IT:YEOI
마음먹
마음잡
맞
맞교환하 IT:YEOI
맞닥뜨리
맞닥트리
맞닿
맞대
맞대응하 IT:YEOI
맞들 IT:R
맞먹
맞물 IT:R P:에게,=리
맞물리
맞바꾸
맞받
맞받아치
맞바라보
맞벌이하 IT:YEOI
맞보
맞부딪
맞부딪치
맞부딪히
맞붙
맞붙이
맞비비
맞서
맞아들이
맞아떨어지
맞이하 IT:YEOI
맞잡
맞장구치
맞절하 IT:YEOI
맞추
맞히
마중하 IT:YEOI
마주치
마주하 IT:YEOI
마지않
마지아니하 IT:YEOI
마찰되
마찰하 IT:YEOI P:에_의해,마찰되
마취되
마취하 IT:YEOI P:에_의해,마취되
마치
마케팅하 IT:YEOI
마크하 IT:YEOI
맡
맡기
맡아보
매 P:에게,=이
매각되
매각하 IT:YEOI P:에_의해,매각되
매개하 IT:YEOI
매기
매끈거리
매끈대
매달 IT:R P:에게,=리
매달리
매도하 IT:YEOI
매듭짓 IT:SI
매료당하 IT:YEOI
매료되
매료시키
매료하 IT:YEOI P:에_의해,매료되 P2:에게,매료당하
매립하 IT:YEOI
맴돌 IT:R
맴매하 IT:YEOI
매만지
매매되
매매하 IT:YEOI P:에_의해,매매되
매몰되
매몰하 IT:YEOI P:에_의해,매몰되
매복하 IT:YEOI
매설되
매설하 IT:YEOI P:에_의해,매설되
매수되
매수하 IT:YEOI P:에_의해,매수되
매식하 IT:YEOI
맹공격하 IT:YEOI
맹비난하 IT:YEOI
맹세하 IT:YEOI
맹신하 IT:YEOI
맹연습하 IT:YEOI
맹종하 IT:YEOI
맹추격하 IT:YEOI
맹활약하 IT:YEOI
매이
매입되
매입하 IT:YEOI P:에_의해,매입되
맺
맺어지
맺히
매장되
매장하 IT:YEOI P:에_의해,매장되
매진되
매진하 IT:YEOI P:에_의해,매진되
매질하 IT:YEOI
매치되
매치하 IT:YEOI P:에_의해,매치되
매혹당하 IT:YEOI
매혹되
매혹시키
매혹하 IT:YEOI P:에_의해,매혹되 P2:에게,매혹당하
먹 P:에게,=히
먹고살 IT:R
먹이
먹칠하 IT:YEOI
먹혀들 IT:R
먹히
머금
멀 IT:R
멀뚱거리
멀뚱대
멀리하 IT:YEOI
멀미하 IT:YEOI
멀어지
머리하 IT:YEOI
멈추
멈칫거리
멈칫대
멈칫멈칫하 IT:YEOI
멈칫하 IT:YEOI
머물 IT:R
머무르 IT:REUI
머뭇거리
머뭇대
머뭇머뭇하 IT:YEOI
머뭇하 IT:YEOI
머무적거리
머무적대
머무적머무적하 IT:YEOI
멋모르 IT:REUI
멍들 IT:R
멎
메
메꾸
메다꽂
메모하 IT:YEOI
메슥거리
메슥대
메슥메슥하 IT:YEOI
메아리치
메어붙이
메어치
메우
메이
메이크업하 IT:YEOI
면담하 IT:YEOI
면도하 IT:YEOI
면박하 IT:YEOI
면역되
면접하 IT:YEOI
면제되
면제하 IT:YEOI P:에_의해,면제되
면하 IT:YEOI
면회하 IT:YEOI
멸망되
멸망시키
멸망하 IT:YEOI P:에_의해,멸망되
멸시당하 IT:YEOI
멸시하 IT:YEOI P:에게,멸시당하
멸종되
멸종하 IT:YEOI P:에_의해,멸종되
멸하 IT:YEOI
명기되
명기하 IT:YEOI P:에_의해,명기되
명령하 IT:YEOI
명멸하 IT:YEOI
명명되
명명하 IT:YEOI P:에_의해,명명되
명문화되
명문화하 IT:YEOI P:에_의해,명문화되
명상하 IT:YEOI
명시되
명심하 IT:YEOI
명시하 IT:YEOI P:에_의해,명시되
명예퇴직하 IT:YEOI
명중되
명중시키
명중하 IT:YEOI P:에_의해,명중되
명증하 IT:YEOI
명하 IT:YEOI
목격되
목격하 IT:YEOI P:에_의해,목격되
목도하 IT:YEOI
목례하 IT:YEOI
목마르 IT:REUI
목매
목매달 IT:R
목메
목쉬
목욕시키
목욕하 IT:YEOI
목적하 IT:YEOI
목표하 IT:YEOI
목회하 IT:YEOI
모금되
모금하 IT:YEOI P:에_의해,모금되
모내
모내기하 IT:YEOI
모독하 IT:YEOI
몰 IT:R P:에게,=리
몰두하 IT:YEOI
몰락되
몰락하 IT:YEOI P:에_의해,몰락되
몰라보
몰라주
몰려가 IT:KEORAI
몰려나오 IT:NEORAI
몰려다니
몰려들 IT:R
몰려오 IT:NEORAI
몰리
몰살당하 IT:YEOI
몰살되
몰살하 IT:YEOI P:에_의해,몰살되 P2:에게,몰살당하
몰수당하 IT:YEOI
몰수되
몰수하 IT:YEOI P:에_의해,몰수되 P2:에게,몰수당하
몰아가 IT:KEORAI
몰아내
몰아넣
몰아닥치
몰아붙이
몰아세우
몰아쉬
몰아오 IT:NEORAI
몰아주
몰아치
몰입하 IT:YEOI
모략하 IT:YEOI
모르 IT:REUI
몸담
몸부림치
몸서리나
몸서리치
몸져눕 IT:BI
몸조심하 IT:YEOI
모면하 IT:YEOI
모반하 IT:YEOI
모방하 IT:YEOI
모병하 IT:YEOI
못나
못살 IT:R
못생기
못쓰 IT:EUI
못질하 IT:YEOI
못하 IT:YEOI
모사하 IT:YEOI
모색하 IT:YEOI
모순되
모시
몽상하 IT:YEOI
모아들이
모양내
모여들 IT:R
모욕당하 IT:YEOI
모욕하 IT:YEOI P:에게,모욕당하
모으 IT:EUI
모의하 IT:YEOI
모이
모자라
모집되
모집하 IT:YEOI P:에_의해,모집되
모함하 IT:YEOI
모험하 IT:YEOI
묘사되
묘사하 IT:YEOI P:에_의해,묘사되
묵
묵과되
묵과하 IT:YEOI P:에_의해,묵과되
묵념하 IT:YEOI
묵살되
묵살하 IT:YEOI P:에_의해,묵살되
묵상하 IT:YEOI
묵새기
묵인되
묵인하 IT:YEOI P:에_의해,묵인되
묵히
무거워지
무구하 IT:YEOI
묶 P:에게,=이
묶이
문단속하 IT:YEOI
문답하 IT:YEOI
문대
문드러지
문병하 IT:YEOI
문상하 IT:YEOI
문서화하 IT:YEOI
문신하 IT:YEOI
문안드리
문안하 IT:YEOI
문의하 IT:YEOI
문제되
문제시되
문제시하 IT:YEOI P:에_의해,문제시되
문제화하 IT:YEOI
문진하 IT:YEOI
문지르 IT:REUI
문책하 IT:YEOI
문초하 IT:YEOI
무너뜨리
무너지
무너트리
묻 IT:DI
묻어가 IT:KEORAI
묻어나
묻어두
묻어오 IT:NEORAI
묻히
무뎌지
물 IT:R P:에게,=리
물갈이하 IT:YEOI
물결치
물들 IT:R
물들이
물러가 IT:KEORAI
물러나
물러서
물렁거리
물렁대
물러앉
물러지
물려받
물려주
물리
물리치
물먹
물밀 IT:R
물색하 IT:YEOI
물어내
물어뜯
물어보
물오르 IT:REUI
물청소하 IT:YEOI
물컹거리
물컹대
무력화되
무력화하 IT:YEOI P:에_의해,무력화되
무르 IT:REUI
무르녹
무릅쓰 IT:EUI
무르익
무리하 IT:YEOI
무마되
무마하 IT:YEOI P:에_의해,무마되
무산되
무사통과되
무사통과하 IT:YEOI P:에_의해,무사통과되
무서워하 IT:YEOI
무시당하 IT:YEOI
무시되
무시하 IT:YEOI P:에_의해,무시되 P2:에게,무시당하
뭉개
뭉개지
뭉그러지
뭉그적거리
뭉그적대
뭉그적뭉그적하 IT:YEOI
뭉그적이
뭉뚱그리
뭉치
무역하 IT:YEOI
무용하 IT:YEOI
무임승차하 IT:YEOI
무장되
무장시키
무장하 IT:YEOI P:에_의해,무장되
무찌르 IT:REUI
무치
무효화되
무효화하 IT:YEOI P:에_의해,무효화되
뭣하 IT:YEOI
미급하 IT:YEOI
미끈거리
미끈대
미끄러지
민박하 IT:YEOI
민영화되
민영화하 IT:YEOI P:에_의해,민영화되
민주화되
민주화하 IT:YEOI P:에_의해,민주화되
미납되
미납하 IT:YEOI P:에_의해,미납되
믿 P:에게,=기
믿기
믿어지
미달되
미달하 IT:YEOI P:에_의해,미달되
밀 IT:R P:에게,=리
밀고하 IT:YEOI
밀려가 IT:KEORAI
밀려나
밀려다니
밀려들 IT:R
밀려오 IT:NEORAI
밀리
밀매되
밀매하 IT:YEOI P:에_의해,밀매되
밀반입되
밀반입하 IT:YEOI P:에_의해,밀반입되
밀반출되
밀반출하 IT:YEOI P:에_의해,밀반출되
밀봉되
밀봉하 IT:YEOI P:에_의해,밀봉되
밀생하 IT:YEOI
밀수되
밀수입하 IT:YEOI
밀수출하 IT:YEOI
밀수하 IT:YEOI P:에_의해,밀수되
밀어내
밀어닥치
밀어뜨리
밀어붙이
밀어젖히
밀어주
밀입국하 IT:YEOI
밀집되
밀집하 IT:YEOI P:에_의해,밀집되
밀착되
밀착시키
밀착하 IT:YEOI P:에_의해,밀착되
밀쳐놓
밀치
밀통하 IT:YEOI
밀폐되
밀폐하 IT:YEOI P:에_의해,밀폐되
밀항하 IT:YEOI
미루
밉보
밉보이
미분화되
미소하 IT:YEOI
미어지
미어터지
미완성되
미워하 IT:YEOI
미적거리
미적대
미적미적하 IT:YEOI
미치
밑간하 IT:YEOI
밑돌 IT:R
밑받침되
밑받침하 IT:YEOI P:에_의해,밑받침되
밑지
미행하 IT:YEOI
미혹되
미혹하 IT:YEOI P:에_의해,미혹되
미화되
미화하 IT:YEOI P:에_의해,미화되
박 P:에게,=히
박대하 IT:YEOI
박동하 IT:YEOI
박두하 IT:YEOI
박멸되
박멸하 IT:YEOI P:에_의해,박멸되
박수하 IT:YEOI
박이
박장대소하 IT:YEOI
박제되
박제하 IT:YEOI P:에_의해,박제되
박차
박탈당하 IT:YEOI
박탈되
박탈하 IT:YEOI P:에_의해,박탈되 P2:에게,박탈당하
박해되
박해하 IT:YEOI P:에_의해,박해되
박히
바글거리
바글대
바글바글하 IT:YEOI
바꾸 P:에게,바뀌
바뀌
반감되
반감하 IT:YEOI P:에_의해,반감되
반가워하 IT:YEOI
반격하 IT:YEOI
반기
반납하 IT:YEOI
반대되
반대하 IT:YEOI P:에_의해,반대되
반들거리
반들대
반등하 IT:YEOI
반려되
반려하 IT:YEOI P:에_의해,반려되
반론하 IT:YEOI
반말하 IT:YEOI
반목하 IT:YEOI
반문하 IT:YEOI
반박되
반박하 IT:YEOI P:에_의해,반박되
반발하 IT:YEOI
반복되
반복하 IT:YEOI P:에_의해,반복되
반분하 IT:YEOI
반비례하 IT:YEOI
반사되
반사시키
반사하 IT:YEOI P:에_의해,반사되
반색하 IT:YEOI
반성하 IT:YEOI
반송되
반송하 IT:YEOI P:에_의해,반송되
반신반의하 IT:YEOI
반역하 IT:YEOI
반영되
반영하 IT:YEOI P:에_의해,반영되
반올림하 IT:YEOI
반응하 IT:YEOI
반입되
반입하 IT:YEOI P:에_의해,반입되
반전되
반전하 IT:YEOI P:에_의해,반전되
반죽하 IT:YEOI
반주하 IT:YEOI
반증되
반증하 IT:YEOI P:에_의해,반증되
반질거리
반질대
반질반질하 IT:YEOI
반짝거리
반짝대
반짝반짝하 IT:YEOI
반짝이
반짝하 IT:YEOI
반출되
반출하 IT:YEOI P:에_의해,반출되
반추하 IT:YEOI
반칙하 IT:YEOI
반포되
반포하 IT:YEOI P:에_의해,반포되
반품하 IT:YEOI
반하 IT:YEOI
반항하 IT:YEOI
반환되
반환하 IT:YEOI P:에_의해,반환되
바느질하 IT:YEOI
받
받들 IT:R
받아넘기
받아들이
받아먹
받아쓰 IT:EUI
받아치
받잡 IT:BI
받치
받히
바닥나
바동거리
바동대
바동바동하 IT:YEOI
바둥거리
바둥대
바둥바둥하 IT:YEOI
바들바들하 IT:YEOI
밝
밝아지
밝혀내
밝혀지
밝히
발각되
발간되
발간하 IT:YEOI P:에_의해,발간되
발가벗
발가벗기
발개지
발견되
발견하 IT:YEOI P:에_의해,발견되
발광하 IT:YEOI
발굴되
발굴하 IT:YEOI P:에_의해,발굴되
발급되
발급하 IT:YEOI P:에_의해,발급되
발기
발기되
발길질하 IT:YEOI
발기하 IT:YEOI P:에_의해,발기되
발끈하 IT:YEOI
발단되
발단하 IT:YEOI P:에_의해,발단되
발달되
발달시키
발달하 IT:YEOI P:에_의해,발달되
발돋움하 IT:YEOI
발동되
발동하 IT:YEOI P:에_의해,발동되
발라내
발령되
발령하 IT:YEOI P:에_의해,발령되
발리
발맞추
발매되
발매하 IT:YEOI P:에_의해,발매되
발명되
발명하 IT:YEOI P:에_의해,발명되
밟 P:에게,=히
밟히
발발되
발발하 IT:YEOI P:에_의해,발발되
발버둥질하 IT:YEOI
발병되
발병하 IT:YEOI P:에_의해,발병되
발본색원하 IT:YEOI
발부되
발붙이
발부하 IT:YEOI P:에_의해,발부되
발뺌하 IT:YEOI
발산되
발산하 IT:YEOI P:에_의해,발산되
발사되
발상하 IT:YEOI
발사하 IT:YEOI P:에_의해,발사되
발생되
발생하 IT:YEOI P:에_의해,발생되
발설되
발설하 IT:YEOI P:에_의해,발설되
발성되
발성하 IT:YEOI P:에_의해,발성되
발송되
발송하 IT:YEOI P:에_의해,발송되
발신되
발신하 IT:YEOI P:에_의해,발신되
발악하 IT:YEOI
발아하 IT:YEOI
발언하 IT:YEOI
발원하 IT:YEOI
발육되
발육하 IT:YEOI P:에_의해,발육되
발음되
발음하 IT:YEOI P:에_의해,발음되
발의하 IT:YEOI
발작하 IT:YEOI
발전되
발전시키
발전하 IT:YEOI P:에_의해,발전되
발정하 IT:YEOI
발족되
발족시키
발족하 IT:YEOI P:에_의해,발족되
발주되
발주하 IT:YEOI P:에_의해,발주되
발진하 IT:YEOI
발차하 IT:YEOI
발췌되
발췌하 IT:YEOI P:에_의해,발췌되
발탁되
발탁하 IT:YEOI P:에_의해,발탁되
발파되
발파하 IT:YEOI P:에_의해,발파되
발포되
발포하 IT:YEOI P:에_의해,발포되
발표되
발표하 IT:YEOI P:에_의해,발표되
발하 IT:YEOI
발행되
발행하 IT:YEOI P:에_의해,발행되
발현되
발현하 IT:YEOI P:에_의해,발현되
발호하 IT:YEOI
발화되
발화하 IT:YEOI P:에_의해,발화되
발효되
발효시키
발효하 IT:YEOI P:에_의해,발효되
발휘되
발휘하 IT:YEOI P:에_의해,발휘되
발흥되
발흥하 IT:YEOI P:에_의해,발흥되
바라
바라다보
바람나
바람맞
바람맞히
바람피우
바라보 P:에게,=이
바라보이
바라지
바래
바래다주
바로잡 P:에게,=히
바로잡히
바르 IT:REUI P:에게,발리
밤새
밤샘하 IT:YEOI
밤새우
밤일하 IT:YEOI
밥벌이하 IT:YEOI
밥장사하 IT:YEOI
밥투정하 IT:YEOI
밥하 IT:YEOI
바삭거리
바삭대
바수
바스락거리
바스락대
바스락바스락하 IT:YEOI
바스락하 IT:YEOI
바스러지
방관하 IT:YEOI
방글거리
방글대
방긋거리
방긋하 IT:YEOI
방기하 IT:YEOI
방뇨하 IT:YEOI
방랑하 IT:YEOI
방류되
방류하 IT:YEOI P:에_의해,방류되
방망이질하 IT:YEOI
방면되
방면하 IT:YEOI P:에_의해,방면되
방목하 IT:YEOI
방문하 IT:YEOI
방북하 IT:YEOI
방비하 IT:YEOI
방사하 IT:YEOI
방송되
방송하 IT:YEOI P:에_의해,방송되
방실거리
방실대
방실방실하 IT:YEOI
방심하 IT:YEOI
방어하 IT:YEOI
방열하 IT:YEOI
방영되
방영하 IT:YEOI P:에_의해,방영되
방울지
방위하 IT:YEOI
방임하 IT:YEOI
방전되
방전하 IT:YEOI P:에_의해,방전되
방조하 IT:YEOI
방증하 IT:YEOI
방지되
방지하 IT:YEOI P:에_의해,방지되
방청하 IT:YEOI
방출되
방출하 IT:YEOI P:에_의해,방출되
방치되
방치하 IT:YEOI P:에_의해,방치되
방학하 IT:YEOI
방한하 IT:YEOI
방해되
방해하 IT:YEOI P:에_의해,방해되
방호하 IT:YEOI
방황하 IT:YEOI
방화하 IT:YEOI
바치
밭농사하 IT:YEOI
밭일하 IT:YEOI
밭치
배
백배하 IT:YEOI
백업하 IT:YEOI
백의종군하 IT:YEOI
백지화되
백지화하 IT:YEOI P:에_의해,백지화되
배가되
배가하 IT:YEOI P:에_의해,배가되
배격되
배격하 IT:YEOI P:에_의해,배격되
배겨나
배겨내
배곯
배교하 IT:YEOI
배급되
배급하 IT:YEOI P:에_의해,배급되
배기
배달되
배달하 IT:YEOI P:에_의해,배달되
배당되
배당하 IT:YEOI P:에_의해,배당되
배려하 IT:YEOI
배반당하 IT:YEOI
배반하 IT:YEOI P:에게,배반당하
배분되
배분하 IT:YEOI P:에_의해,배분되
배부되
배부하 IT:YEOI P:에_의해,배부되
배상하 IT:YEOI
배색하 IT:YEOI
배석하 IT:YEOI
배선되
배선하 IT:YEOI P:에_의해,배선되
배설되
배설하 IT:YEOI P:에_의해,배설되
배속되
배속하 IT:YEOI P:에_의해,배속되
배송하 IT:YEOI
배식하 IT:YEOI
배신당하 IT:YEOI
배신하 IT:YEOI P:에게,배신당하
배알하 IT:YEOI
배양되
배양하 IT:YEOI P:에_의해,배양되
배어나
배어들 IT:R
배열되
배열하 IT:YEOI P:에_의해,배열되
배우
배웅하 IT:YEOI
배점하 IT:YEOI
배접하 IT:YEOI
배정되
배정하 IT:YEOI P:에_의해,배정되
배제되
배제하 IT:YEOI P:에_의해,배제되
배척되
배척하 IT:YEOI P:에_의해,배척되
배출되
배출하 IT:YEOI P:에_의해,배출되
배치되
배치하 IT:YEOI P:에_의해,배치되
뱉
배태하 IT:YEOI
배포되
배포하 IT:YEOI P:에_의해,배포되
배합되
배합하 IT:YEOI P:에_의해,배합되
배회하 IT:YEOI
벅차오르 IT:EUI
버글거리
버글대
버글버글하 IT:YEOI
버그러지
버금가 IT:KEORAI
번갈 IT:R
번뇌하 IT:YEOI
번득거리
번득대
번득번득하 IT:YEOI
번득이
번득하 IT:YEOI
번들거리
번들대
번뜩거리
번뜩대
번뜩번뜩하 IT:YEOI
번뜩이
번뜩하 IT:YEOI
번민하 IT:YEOI
번복되
번복하 IT:YEOI P:에_의해,번복되
번성하 IT:YEOI
번식하 IT:YEOI
번역되
번역하 IT:YEOI P:에_의해,번역되
번영하 IT:YEOI
번지
번질거리
번질대
번쩍거리
번쩍대
번쩍번쩍하 IT:YEOI
번쩍이
번쩍하 IT:YEOI
번창하 IT:YEOI
벋
버둥거리
버둥대
버둥버둥하 IT:YEOI
벌 IT:R
벌거벗
벌거벗기
벌게지
벌떡거리
벌떡대
벌떡벌떡하 IT:YEOI
벌떡이
벌렁거리
벌렁대
벌렁벌렁하 IT:YEOI
벌름거리
벌름대
벌름벌름하 IT:YEOI
벌름이
벌름하 IT:YEOI
벌리
벌목되
벌서
벌세우
벌어들이
벌어먹
벌어지
벌이
벌주
벌채되
벌채하 IT:YEOI P:에_의해,벌채되
벌충되
벌충하 IT:YEOI P:에_의해,벌충되
벌하 IT:YEOI
버려두
버려지
버릇하 IT:YEOI
버르적거리
버르적대
버르적버르적하 IT:YEOI
버리
버림받
범람하 IT:YEOI
범접하 IT:YEOI
범죄시하 IT:YEOI
범하 IT:YEOI
범행하 IT:YEOI
버물리
버무리
법석거리
법석대
법석법석하 IT:YEOI
법석이
법석하 IT:YEOI
법제화되
법제화하 IT:YEOI P:에_의해,법제화되
버벅거리
버벅대
벗
벗겨지
벗기
벗어나
벗어던지
벗어부치
벗어지
벗하 IT:YEOI
버석거리
버석대
버석버석하 IT:YEOI
버석하 IT:YEOI
벙글거리
벙글대
벙글벙글하 IT:YEOI
벙긋거리
벙긋대
벙긋벙긋하 IT:YEOI
벙긋하 IT:YEOI
벙싯거리
벙싯대
벙싯벙싯하 IT:YEOI
벙싯하 IT:YEOI
버티
베 P:에게,=이
베끼
베이
베풀 IT:R
변경되
변경하 IT:YEOI P:에_의해,변경되
변동되
변동시키
변동하 IT:YEOI P:에_의해,변동되
변론하 IT:YEOI
변명하 IT:YEOI
변모되
변모시키
변모하 IT:YEOI P:에_의해,변모되
변별되
변별하 IT:YEOI P:에_의해,변별되
변상하 IT:YEOI
변색되
변색하 IT:YEOI P:에_의해,변색되
변신하 IT:YEOI
변심하 IT:YEOI
변용하 IT:YEOI
변장하 IT:YEOI
변절하 IT:YEOI
변제하 IT:YEOI
변조되
변조하 IT:YEOI P:에_의해,변조되
변질되
변질시키
변질하 IT:YEOI P:에_의해,변질되
변천되
변천하 IT:YEOI P:에_의해,변천되
변통하 IT:YEOI
변하 IT:YEOI
변혁되
변혁하 IT:YEOI P:에_의해,변혁되
변형되
변형하 IT:YEOI P:에_의해,변형되
변호하 IT:YEOI
변환되
변환하 IT:YEOI P:에_의해,변환되
변화되
변화시키
변화하 IT:YEOI P:에_의해,변화되
벼농사하 IT:YEOI
별거하 IT:YEOI
별세하 IT:YEOI
벼르 IT:REUI
벼리
벼슬하 IT:YEOI
병기되
병기하 IT:YEOI P:에_의해,병기되
병나
병들 IT:R
병립하 IT:YEOI
병문안하 IT:YEOI
병사하 IT:YEOI
병설되
병설하 IT:YEOI P:에_의해,병설되
병용되
병용하 IT:YEOI P:에_의해,병용되
병존하 IT:YEOI
병치레하 IT:YEOI
병합되
병합하 IT:YEOI P:에_의해,병합되
병행되
병행시키
병행하 IT:YEOI P:에_의해,병행되
보 P:에게,=이
복간되
복간하 IT:YEOI P:에_의해,복간되
복개하 IT:YEOI
복구되
복구하 IT:YEOI P:에_의해,복구되
복권되
복권하 IT:YEOI P:에_의해,복권되
복귀되
복귀시키
복귀하 IT:YEOI P:에_의해,복귀되
복닥거리
복닥대
복닥복닥하 IT:YEOI
복당하 IT:YEOI
복무하 IT:YEOI
복받치
복사되
복사하 IT:YEOI P:에_의해,복사되
복수하 IT:YEOI
복습하 IT:YEOI
복역하 IT:YEOI
복용하 IT:YEOI
복원되
복원하 IT:YEOI P:에_의해,복원되
복작거리
복작대
복작복작하 IT:YEOI
복작이
복작하 IT:YEOI
복잡화하 IT:YEOI
복제되
복제하 IT:YEOI P:에_의해,복제되
복종시키
복종하 IT:YEOI
복직되
복직시키
복직하 IT:YEOI P:에_의해,복직되
복창하 IT:YEOI
복학하 IT:YEOI
복합되
복합하 IT:YEOI P:에_의해,복합되
보강되
보강하 IT:YEOI P:에_의해,보강되
보고되
보고하 IT:YEOI P:에_의해,보고되
보관되
보관하 IT:YEOI P:에_의해,보관되
보글거리
보글대
보글보글하 IT:YEOI
보급되
보급하 IT:YEOI P:에_의해,보급되
볶 P:에게,=이
볶아치
볶이
본격화되
본격화하 IT:YEOI P:에_의해,본격화되
본뜨 IT:EUI
본받
본보
보내
보내오 IT:NEORAI
보답하 IT:YEOI
보도되
보도하 IT:YEOI P:에_의해,보도되
보듬
볼록하 IT:YEOI
보류되
보류하 IT:YEOI P:에_의해,보류되
보복하 IT:YEOI
보살피
보상되
보상하 IT:YEOI P:에_의해,보상되
보수하 IT:YEOI
봉기하 IT:YEOI
봉독하 IT:YEOI
봉변당하 IT:YEOI
봉사하 IT:YEOI
봉송되
봉송하 IT:YEOI P:에_의해,봉송되
봉쇄당하 IT:YEOI
봉쇄되
봉쇄하 IT:YEOI P:에_의해,봉쇄되 P2:에게,봉쇄당하
봉안되
봉안하 IT:YEOI P:에_의해,봉안되
봉양하 IT:YEOI
봉인되
봉인하 IT:YEOI P:에_의해,봉인되
봉직하 IT:YEOI
봉착하 IT:YEOI
봉하 IT:YEOI
봉함하 IT:YEOI
봉합하 IT:YEOI
봉헌하 IT:YEOI
보안하 IT:YEOI
보아주
보온하 IT:YEOI
보완되
보완하 IT:YEOI P:에_의해,보완되
보우하 IT:YEOI
보위하 IT:YEOI
보육하 IT:YEOI
보유되
보유하 IT:YEOI P:에_의해,보유되
보은하 IT:YEOI
보이
보이콧하 IT:YEOI
보장되
보장하 IT:YEOI P:에_의해,보장되
보전되
보전하 IT:YEOI P:에_의해,보전되
보정하 IT:YEOI
보존되
보존하 IT:YEOI P:에_의해,보존되
보조하 IT:YEOI
보좌하 IT:YEOI
보증되
보증하 IT:YEOI P:에_의해,보증되
보채
보충되
보충하 IT:YEOI P:에_의해,보충되
보태
보편화되
보편화하 IT:YEOI P:에_의해,보편화되
보풀 IT:R
보필하 IT:YEOI
보하 IT:YEOI
보행하 IT:YEOI
보호되
보호하 IT:YEOI P:에_의해,보호되
봐주
뵈
뵙
북돋
북돋우
북받치
북상하 IT:YEOI
북적거리
북적대
북적북적하 IT:YEOI
북적이
북적하 IT:YEOI
북진하 IT:YEOI
북침하 IT:YEOI
북행하 IT:YEOI
부각되
부각하 IT:YEOI P:에_의해,부각되
부가되
부가하 IT:YEOI P:에_의해,부가되
부검하 IT:YEOI
부결되
부결하 IT:YEOI P:에_의해,부결되
부과되
부과하 IT:YEOI P:에_의해,부과되
부글거리
부글대
부글부글하 IT:YEOI
부끄러워하 IT:YEOI
분간되
분간하 IT:YEOI P:에_의해,분간되
분가하 IT:YEOI
분개하 IT:YEOI
분납하 IT:YEOI
분노하 IT:YEOI
분단되
분단하 IT:YEOI P:에_의해,분단되
분담되
분담하 IT:YEOI P:에_의해,분담되
분류되
분류하 IT:YEOI P:에_의해,분류되
분리되
분립되
분립하 IT:YEOI P:에_의해,분립되
분리수거하 IT:YEOI
분리하 IT:YEOI P:에_의해,분리되
분만하 IT:YEOI
분발하 IT:YEOI
분배되
분배하 IT:YEOI P:에_의해,분배되
분별하 IT:YEOI
분부하 IT:YEOI
분비되
분비하 IT:YEOI P:에_의해,분비되
분산되
분산하 IT:YEOI P:에_의해,분산되
분사되
분사하 IT:YEOI P:에_의해,분사되
분석되
분석하 IT:YEOI P:에_의해,분석되
분쇄되
분쇄하 IT:YEOI P:에_의해,분쇄되
분신자살하 IT:YEOI
분신하 IT:YEOI
분실되
분실하 IT:YEOI P:에_의해,분실되
분양되
분양하 IT:YEOI P:에_의해,분양되
분업화되
분업화하 IT:YEOI P:에_의해,분업화되
분열되
분열시키
분열하 IT:YEOI P:에_의해,분열되
분장하 IT:YEOI
분전하 IT:YEOI
분절되
분절하 IT:YEOI P:에_의해,분절되
분주하 IT:YEOI
분지르 IT:REUI
분출되
분출하 IT:YEOI P:에_의해,분출되
분칠되
분칠하 IT:YEOI P:에_의해,분칠되
분탕질하 IT:YEOI
분투하 IT:YEOI
분패하 IT:YEOI
분포되
분포하 IT:YEOI P:에_의해,분포되
분풀이하 IT:YEOI
분할되
분할하 IT:YEOI P:에_의해,분할되
분해되
분해하 IT:YEOI P:에_의해,분해되
분향하 IT:YEOI
분화되
분화하 IT:YEOI P:에_의해,분화되
붇 IT:DI
부닥뜨리
부닥치
부담되
부담시키
부담하 IT:YEOI P:에_의해,부담되
부대끼
부도나
부도내
부둥켜안
부둥키
부들거리
부들대
부들부들하 IT:YEOI
부딪 P:에게,=히
부딪치
부딪히
불 IT:R
붉히
불거지
불공드리
불구경하 IT:YEOI
불구하 IT:YEOI
불끈거리
불끈대
불끈불끈하 IT:YEOI
불끈하 IT:YEOI
불나
불러내
불러들이
불러오 IT:NEORAI
불러올리
불러일으키
불룩거리
불룩대
불룩불룩하 IT:YEOI
불룩이
불룩하 IT:YEOI
불리
불매하 IT:YEOI
불멸하 IT:YEOI
불문곡직하 IT:YEOI
불문하 IT:YEOI
불발하 IT:YEOI
불법화되
불법화하 IT:YEOI P:에_의해,불법화되
불변하 IT:YEOI
불복종하 IT:YEOI
불복하 IT:YEOI
불붙
불붙이
불사르 IT:REUI
불사하 IT:YEOI
불식되
불식하 IT:YEOI P:에_의해,불식되
불신하 IT:YEOI
불시착하 IT:YEOI
불어나
불어넣
불어닥치
불어오 IT:NEORAI
불응하 IT:YEOI
불일치하 IT:YEOI
불입하 IT:YEOI
불이행하 IT:YEOI
불장난하 IT:YEOI
불조심하 IT:YEOI
불참하 IT:YEOI
불충하 IT:YEOI
불타
불타오르 IT:EUI
불태우
불통되
불퉁거리
불티나
불평하 IT:YEOI
불합격되
불합격하 IT:YEOI P:에_의해,불합격되
불하하 IT:YEOI
불허하 IT:YEOI
불효하 IT:YEOI
부라리
부랑하 IT:YEOI
부러뜨리
부러워하 IT:YEOI
부러지
부러트리
부르 IT:REUI P:에게,불리
부르릉거리
부르릉대
부르릉부르릉하 IT:YEOI
부릅뜨 IT:EUI
부르쥐
부르짖
부르트 IT:EUI
부리
붐비
붓 IT:SI
부상당하 IT:YEOI
부상하 IT:YEOI P:에게,부상당하
부서뜨리
부설되
부설하 IT:YEOI P:에_의해,부설되
부서지
부서하 IT:YEOI
부속되
부수
부수되
부수뜨리
부스럭거리
부스럭대
부스럭부스럭하 IT:YEOI
부스럭하 IT:YEOI
부스러뜨리
부스러지
부시
부식되
부심하 IT:YEOI
붕괴되
붕괴시키
붕괴하 IT:YEOI P:에_의해,붕괴되
붕붕거리
붕붕대
붕붕하 IT:YEOI
부양하 IT:YEOI
부언하 IT:YEOI
부어오르 IT:EUI
부연하 IT:YEOI
부여되
부여안
부여잡
부여하 IT:YEOI P:에_의해,부여되
부유하 IT:YEOI
부응하 IT:YEOI
부인되
부인하 IT:YEOI P:에_의해,부인되
부임되
부임하 IT:YEOI P:에_의해,부임되
부재하 IT:YEOI
부정되
부정하 IT:YEOI P:에_의해,부정되
부조하 IT:YEOI
부지하 IT:YEOI
부착되
부착하 IT:YEOI P:에_의해,부착되
부채질하 IT:YEOI
부축되
부축하 IT:YEOI P:에_의해,부축되
부추기
부치
붙
붙들 IT:R P:에게,=리
붙들리
붙박
붙어살 IT:R
붙이
붙잡 P:에게,=히
붙잡히
부탁하 IT:YEOI
부패되
부패하 IT:YEOI P:에_의해,부패되
부풀 IT:R
부풀리
부합되
부합하 IT:YEOI P:에_의해,부합되
부호화되
부호화하 IT:YEOI P:에_의해,부호화되
부화뇌동하 IT:YEOI
부활되
부활시키
부활하 IT:YEOI P:에_의해,부활되
부화하 IT:YEOI
부흥시키
부흥하 IT:YEOI
브리핑하 IT:YEOI
비
비견하 IT:YEOI
비관하 IT:YEOI
비교되
비교하 IT:YEOI P:에_의해,비교되
비기
비껴가 IT:KEORAI
비껴들 IT:R
비꼬
비끼
빈둥거리
빈둥대
빈둥빈둥하 IT:YEOI
빈발하 IT:YEOI
빈정거리
빈정대
빈정빈정하 IT:YEOI
비난하 IT:YEOI
비등하 IT:YEOI
비뚤어지
빌 IT:R
빌려주
빌리
빌붙
빌빌거리
빌빌대
빌빌하 IT:YEOI
빌어먹
비례하 IT:YEOI
비롯되
비롯하 IT:YEOI P:에_의해,비롯되
비방하 IT:YEOI
비분강개하 IT:YEOI
비비
비비대
빗
빗기
빗나가 IT:KEORAI
빗대
빗발치
빗질하 IT:YEOI
비상하 IT:YEOI
비실거리
비실대
비실비실하 IT:YEOI
빙글거리
빙글대
빙글빙글하 IT:YEOI
빙긋거리
빙긋대
빙긋빙긋하 IT:YEOI
빙의하 IT:YEOI
빙자하 IT:YEOI
비아냥거리
비아냥대
비아냥하 IT:YEOI
비약하 IT:YEOI
비우
비웃
비유되
비유하 IT:YEOI P:에_의해,비유되
빚
빚어내
빚어지
빚지
비준하 IT:YEOI
비질하 IT:YEOI
비집
비쭉거리
비쭉대
비쭉비쭉하 IT:YEOI
비쭉이
비쭉하 IT:YEOI
빛나
빛내
비척거리
비추
비축되
비축하 IT:YEOI P:에_의해,비축되
비치
비치되
비치하 IT:YEOI P:에_의해,비치되
비켜나
비켜서
비키
비틀 IT:R P:에게,=리
비틀거리
비틀대
비틀리
비틀비틀하 IT:YEOI
비틀어지
비틀하 IT:YEOI
비판되
비판하 IT:YEOI P:에_의해,비판되
비평하 IT:YEOI
비하 IT:YEOI
비하하 IT:YEOI
비행하 IT:YEOI
비호하 IT:YEOI
비화하 IT:YEOI
빠개
빠개지
빤질거리
빤질대
빤질빤질하 IT:YEOI
빤짝거리
빤짝대
빤짝빤짝하 IT:YEOI
빤짝하 IT:YEOI
빠뜨리
빨 IT:R P:에게,=리
빨가벗
빨개지
빨래하 IT:YEOI
빨리
빨리하 IT:YEOI
빨빨거리
빨빨대
빨아내
빨아들이
빨아먹
빨아올리
빠삭하 IT:YEOI
빵빵거리
빵빵대
빵빵하 IT:YEOI
빠져나가 IT:KEORAI
빠져나오 IT:NEORAI
빠져들 IT:R
빠지
빠트리
빻
빼
빽빽거리
빽빽대
빼내
빼놓
빼닮
빼돌리
빼먹
빼물 IT:R
뺏 P:에게,=기
뺏기
뺑소니치
빼앗 P:에게,=기
빼앗기
뺨치
뻐개
뻐기
뻐끔거리
뻐끔대
뻐끔뻐끔하 IT:YEOI
뻐끔하 IT:YEOI
뻗
뻗대
뻗디디
뻗쳐오르 IT:REUI
뻗치
뻗히
뻘게지
뻥긋하 IT:YEOI
뽀록나
뽐내
뽑 P:에게,=히
뽑아내
뽑히
뽀뽀하 IT:YEOI
뿔나
뿌리
뿌리내리
뿌리박
뿌리박히
뿌리치
뿜
뿜어내
삐
삑삑거리
삐걱거리
삐걱대
삐걱삐걱하 IT:YEOI
삐걱하 IT:YEOI
삐거덕거리
삐거덕대
삐거덕삐거덕하 IT:YEOI
삐거덕하 IT:YEOI
삐끗하 IT:YEOI
삐뚤삐뚤하 IT:YEOI
삐뚤어지
삐악거리
삐악대
삐악삐악하 IT:YEOI
삐져나오 IT:NEORAI
삐죽거리
삐죽대
삐죽삐죽하 IT:YEOI
삐죽이
삐죽하 IT:YEOI
삐지
삐쭉거리
삐쭉대
삐쭉삐쭉하 IT:YEOI
삐쭉이
삐쭉하 IT:YEOI
삐치
사
삭
삭감되
삭감하 IT:YEOI P:에_의해,삭감되
삭발하 IT:YEOI
삭이
삭제되
삭제하 IT:YEOI P:에_의해,삭제되
삭히
사각거리
사각대
사각사각하 IT:YEOI
사격하 IT:YEOI
사고팔 IT:R
사고하 IT:YEOI
사과드리
사과하 IT:YEOI
사귀
사그라들 IT:R
사그라지
사기당하 IT:YEOI
산란하 IT:YEOI
산발하 IT:YEOI
산보하 IT:YEOI
산성화하 IT:YEOI
산업화되
산재되
산재하 IT:YEOI P:에_의해,산재되
산적하 IT:YEOI
산정되
산정하 IT:YEOI P:에_의해,산정되
산책하 IT:YEOI
산출되
산출하 IT:YEOI P:에_의해,산출되
산행하 IT:YEOI
산화되
산화하 IT:YEOI P:에_의해,산화되
사나워지
사냥하 IT:YEOI
사들이
살 IT:R
살균하 IT:YEOI
살랑거리
살랑대
살랑살랑하 IT:YEOI
살랑이
살랑하 IT:YEOI
살리
살림하 IT:YEOI
삶
살살거리
살살대
살상하 IT:YEOI
살신성인하 IT:YEOI
살아가 IT:KEORAI
살아나
살아남
살아오 IT:NEORAI
살육하 IT:YEOI
살인하 IT:YEOI
살찌
살찌우
살판나
살펴보
살포되
살포하 IT:YEOI P:에_의해,살포되
살피
살해당하 IT:YEOI
살해되
살해하 IT:YEOI P:에_의해,살해되 P2:에게,살해당하
사랑하 IT:YEOI
사라지
사례하 IT:YEOI
사로잡 P:에게,=히
사로잡히
사르 IT:REUI
사리
삼
삼가 IT:KEORAI
삼수하 IT:YEOI
삼키
사망하 IT:YEOI
사면되
사면하 IT:YEOI P:에_의해,사면되
사멸되
사멸하 IT:YEOI P:에_의해,사멸되
사모하 IT:YEOI
사문화되
사문화하 IT:YEOI P:에_의해,사문화되
사무치
삽입되
삽입하 IT:YEOI P:에_의해,삽입되
삽질하 IT:YEOI
사별하 IT:YEOI
삿대질하 IT:YEOI
사산하 IT:YEOI
사살당하 IT:YEOI
사살되
사살하 IT:YEOI P:에_의해,사살되 P2:에게,사살당하
사사하 IT:YEOI
사색하 IT:YEOI
사수하 IT:YEOI
상경하 IT:YEOI
상관되
상관하 IT:YEOI P:에_의해,상관되
상기되
상기시키
상기하 IT:YEOI P:에_의해,상기되
상납하 IT:YEOI
상담하 IT:YEOI
상당하 IT:YEOI
상대하 IT:YEOI
상륙하 IT:YEOI
상반되
상반하 IT:YEOI P:에_의해,상반되
상봉하 IT:YEOI
상부상조하 IT:YEOI
상상되
상상하 IT:YEOI P:에_의해,상상되
상생하 IT:YEOI
상속되
상속하 IT:YEOI P:에_의해,상속되
상소하 IT:YEOI
상쇄되
상쇄하 IT:YEOI P:에_의해,상쇄되
상승되
상승시키
상승하 IT:YEOI P:에_의해,상승되
상식화되
상실되
상실하 IT:YEOI P:에_의해,상실되
상심하 IT:YEOI
상업화하 IT:YEOI
상연되
상연하 IT:YEOI P:에_의해,상연되
상영되
상영하 IT:YEOI P:에_의해,상영되
상용하 IT:YEOI
상용화되
상용화하 IT:YEOI P:에_의해,상용화되
상응하 IT:YEOI
상의하 IT:YEOI
상장하 IT:YEOI
상정되
상정하 IT:YEOI P:에_의해,상정되
상존하 IT:YEOI
상종하 IT:YEOI
상주하 IT:YEOI
상징되
상징하 IT:YEOI P:에_의해,상징되
상처하 IT:YEOI
상충되
상충하 IT:YEOI P:에_의해,상충되
상치되
상치하 IT:YEOI P:에_의해,상치되
상통되
상통하 IT:YEOI P:에_의해,상통되
상품화되
상품화하 IT:YEOI P:에_의해,상품화되
상하 IT:YEOI P:에게,상당하
상향되
상향하 IT:YEOI P:에_의해,상향되
상환되
상환하 IT:YEOI P:에_의해,상환되
상회하 IT:YEOI
사양하 IT:YEOI
사업하 IT:YEOI
사열하 IT:YEOI
사용되
사용하 IT:YEOI P:에_의해,사용되
사육되
사육하 IT:YEOI P:에_의해,사육되
사유하 IT:YEOI
사유화되
사유화하 IT:YEOI P:에_의해,사유화되
사인하 IT:YEOI
사임하 IT:YEOI
사장되
사장하 IT:YEOI P:에_의해,사장되
사절하 IT:YEOI
사정사정하 IT:YEOI
사정하 IT:YEOI
사죄하 IT:YEOI
사주하 IT:YEOI
사직하 IT:YEOI
사찰하 IT:YEOI
사칭하 IT:YEOI
사탕발림하 IT:YEOI
사퇴하 IT:YEOI
사하 IT:YEOI
사형되
사형하 IT:YEOI P:에_의해,사형되
사회화되
사회화하 IT:YEOI P:에_의해,사회화되
새
색출하 IT:YEOI
색칠하 IT:YEOI
새겨듣
새근거리
새근대
새근새근하 IT:YEOI
새기
새까매지
샐쭉거리
샐쭉대
샐쭉샐쭉하 IT:YEOI
샐쭉하 IT:YEOI
샘내
샘솟
생각나
생각되
생각하 IT:YEOI P:에_의해,생각되
생겨나
생글거리
생글대
생글생글하 IT:YEOI
생글하 IT:YEOI
생기
생동하 IT:YEOI
생략되
생략하 IT:YEOI P:에_의해,생략되
생매장되
생매장하 IT:YEOI P:에_의해,생매장되
생방송하 IT:YEOI
생산되
생산하 IT:YEOI P:에_의해,생산되
생색나
생색내
생성되
생성하 IT:YEOI P:에_의해,생성되
생육하 IT:YEOI
생이별하 IT:YEOI
생존하 IT:YEOI
생중계하 IT:YEOI
생포하 IT:YEOI
생환하 IT:YEOI
생활하 IT:YEOI
생활화되
생활화하 IT:YEOI P:에_의해,생활화되
새우
새치기하 IT:YEOI
새침하 IT:YEOI
새파래지
샴푸하 IT:YEOI
샤워하 IT:YEOI
서
석권하 IT:YEOI
석방되
석방시키
석방하 IT:YEOI P:에_의해,석방되
서걱거리
서걱대
서걱서걱하 IT:YEOI
서거하 IT:YEOI
서구화되
서구화하 IT:YEOI P:에_의해,서구화되
섞 P:에게,=이
섞이
선거되
선거하 IT:YEOI P:에_의해,선거되
선결되
선결하 IT:YEOI P:에_의해,선결되
선고되
선공하 IT:YEOI
선고하 IT:YEOI P:에_의해,선고되
선교하 IT:YEOI
선동하 IT:YEOI
선도하 IT:YEOI
선망되
선망하 IT:YEOI P:에_의해,선망되
선물하 IT:YEOI
선발되
선발하 IT:YEOI P:에_의해,선발되
선별되
선별하 IT:YEOI P:에_의해,선별되
선보
선보이
선뵈
선불하 IT:YEOI
선사하 IT:YEOI
선서하 IT:YEOI
선양하 IT:YEOI
선언되
선언하 IT:YEOI P:에_의해,선언되
선용하 IT:YEOI
선임되
선임하 IT:YEOI P:에_의해,선임되
선적하 IT:YEOI
선전되
선전하 IT:YEOI P:에_의해,선전되
선점하 IT:YEOI
선정되
선정하 IT:YEOI P:에_의해,선정되
선진화되
선진화하 IT:YEOI P:에_의해,선진화되
선착하 IT:YEOI
선창하 IT:YEOI
선처하 IT:YEOI
선출되
선출하 IT:YEOI P:에_의해,선출되
선취하 IT:YEOI
선택되
선택하 IT:YEOI P:에_의해,선택되
선포되
선포하 IT:YEOI P:에_의해,선포되
선행되
선행하 IT:YEOI P:에_의해,선행되
선호하 IT:YEOI
선회하 IT:YEOI
서두르 IT:REUI
설 IT:R
설거지하 IT:YEOI
설계되
설계하 IT:YEOI P:에_의해,설계되
설교하 IT:YEOI
설득되
설득하 IT:YEOI P:에_의해,설득되
설레
설립되
설립하 IT:YEOI P:에_의해,설립되
설명되
설명하 IT:YEOI P:에_의해,설명되
설법하 IT:YEOI
설복되
설복시키
설복하 IT:YEOI P:에_의해,설복되
설비되
설비하 IT:YEOI P:에_의해,설비되
설사하 IT:YEOI
설왕설래하 IT:YEOI
설욕하 IT:YEOI
설익
설정되
설정하 IT:YEOI P:에_의해,설정되
설치
설치되
설치하 IT:YEOI P:에_의해,설치되
설파하 IT:YEOI
서러워하 IT:YEOI
서리
섬기
섬멸되
섬멸하 IT:YEOI P:에_의해,섬멸되
서명되
서명하 IT:YEOI P:에_의해,서명되
섭렵하 IT:YEOI
섭생하 IT:YEOI
섭외되
섭외하 IT:YEOI P:에_의해,섭외되
섭취되
섭취하 IT:YEOI P:에_의해,섭취되
서브하 IT:YEOI
서비스하 IT:YEOI
서빙하 IT:YEOI
서성거리
서성대
서성서성하 IT:YEOI
서성이
서술되
서술하 IT:YEOI P:에_의해,서술되
서슴
서식하 IT:YEOI
성공시키
성공하 IT:YEOI
성교하 IT:YEOI
성나
성내
성립되
성립시키
성립하 IT:YEOI P:에_의해,성립되
성명하 IT:YEOI
성묘하 IT:YEOI
성문화되
성문화하 IT:YEOI P:에_의해,성문화되
성불하 IT:YEOI
성사되
성사시키
성사하 IT:YEOI P:에_의해,성사되
성숙되
성숙시키
성숙하 IT:YEOI P:에_의해,성숙되
성원하 IT:YEOI
성장되
성장시키
성장하 IT:YEOI P:에_의해,성장되
성질나
성찰하 IT:YEOI
성추행하 IT:YEOI
성취되
성취하 IT:YEOI P:에_의해,성취되
성토하 IT:YEOI
성폭행하 IT:YEOI
성하 IT:YEOI
성행되
성행하 IT:YEOI P:에_의해,성행되
성형하 IT:YEOI
성혼하 IT:YEOI
성화하 IT:YEOI
성희롱하 IT:YEOI
서약하 IT:YEOI
서양화되
서양화하 IT:YEOI P:에_의해,서양화되
서열화하 IT:YEOI
세
섹스하 IT:YEOI
세계화하 IT:YEOI
세내
세놓
세뇌당하 IT:YEOI
세뇌되
세뇌시키
세뇌하 IT:YEOI P:에_의해,세뇌되 P2:에게,세뇌당하
셈하 IT:YEOI
세면하 IT:YEOI
세배하 IT:YEOI
세분되
세분하 IT:YEOI P:에_의해,세분되
세분화되
세분화하 IT:YEOI P:에_의해,세분화되
세속화되
세속화하 IT:YEOI P:에_의해,세속화되
세수하 IT:YEOI
세습되
세습하 IT:YEOI P:에_의해,세습되
세안하 IT:YEOI
세우
세일하 IT:YEOI
세주
세차하 IT:YEOI
세척하 IT:YEOI
세탁하 IT:YEOI
세팅하 IT:YEOI
속
속간되
속간하 IT:YEOI P:에_의해,속간되
속개되
속개하 IT:YEOI P:에_의해,속개되
속닥거리
속닥대
속닥속닥하 IT:YEOI
속닥이
속단하 IT:YEOI
속독하 IT:YEOI
속박되
속박하 IT:YEOI P:에_의해,속박되
속삭거리
속삭대
속삭속삭하 IT:YEOI
속삭이
속살거리
속살대
속살속살하 IT:YEOI
속이
속죄하 IT:YEOI
속출하 IT:YEOI
속하 IT:YEOI
속행하 IT:YEOI
소각되
소각하 IT:YEOI P:에_의해,소각되
소개되
소개팅하 IT:YEOI
소개하 IT:YEOI P:에_의해,소개되
소거하 IT:YEOI
소곤거리
소곤대
소곤소곤하 IT:YEOI
소급시키
소급하 IT:YEOI
솎
소꿉놀이하 IT:YEOI
소꿉장난하 IT:YEOI
손가락질하 IT:YEOI
손꼽 P:에게,=히
손꼽히
손대
손들 IT:R
손보
손상되
손상하 IT:YEOI P:에_의해,손상되
손세탁하 IT:YEOI
손실되
손실하 IT:YEOI P:에_의해,손실되
손쓰 IT:EUI
손잡
손질되
손질하 IT:YEOI P:에_의해,손질되
손짓하 IT:YEOI
손찌검하 IT:YEOI
손해나
손해되
소독되
소독하 IT:YEOI P:에_의해,소독되
솔가하 IT:YEOI
솔선수범하 IT:YEOI
솔선하 IT:YEOI
솔질하 IT:YEOI
소리치
소망하 IT:YEOI
소매치기하 IT:YEOI
소멸되
소멸시키
소멸하 IT:YEOI P:에_의해,소멸되
소명하 IT:YEOI
소모되
소모하 IT:YEOI P:에_의해,소모되
소묘하 IT:YEOI
소문나
소문내
소박맞
소박하 IT:YEOI
소변보
소복하 IT:YEOI
소비되
소비하 IT:YEOI P:에_의해,소비되
솟
솟구
솟구치
솟아나
솟아오르 IT:REUI
소생시키
소생하 IT:YEOI
소설화되
소설화하 IT:YEOI P:에_의해,소설화되
소속되
소속시키
소속하 IT:YEOI P:에_의해,소속되
소송하 IT:YEOI
소스라치
소식하 IT:YEOI
소실되
소실하 IT:YEOI P:에_의해,소실되
송고하 IT:YEOI
송구하 IT:YEOI
송금되
송금하 IT:YEOI P:에_의해,송금되
송달되
송달하 IT:YEOI P:에_의해,송달되
송부하 IT:YEOI
송사하 IT:YEOI
송신되
송신하 IT:YEOI P:에_의해,송신되
송치되
송치하 IT:YEOI P:에_의해,송치되
송환되
송환하 IT:YEOI P:에_의해,송환되
소외당하 IT:YEOI
소외되
소외시키
소외하 IT:YEOI P:에_의해,소외되 P2:에게,소외당하
소요되
소용돌이치
소용되
소요하 IT:YEOI P:에_의해,소요되
소원하 IT:YEOI
소유되
소유하 IT:YEOI P:에_의해,소유되
소일하 IT:YEOI
소작하 IT:YEOI
소장되
소장하 IT:YEOI P:에_의해,소장되
소재하 IT:YEOI
소제하 IT:YEOI
소진되
소진하 IT:YEOI P:에_의해,소진되
소집되
소집하 IT:YEOI P:에_의해,소집되
소지하 IT:YEOI
소청하 IT:YEOI
소추되
소출하 IT:YEOI
소추하 IT:YEOI P:에_의해,소추되
소탕되
소탕하 IT:YEOI P:에_의해,소탕되
소통되
소통하 IT:YEOI P:에_의해,소통되
소형화되
소형화하 IT:YEOI P:에_의해,소형화되
소환되
소환하 IT:YEOI P:에_의해,소환되
소화되
소화시키
소화하 IT:YEOI P:에_의해,소화되
쇄도하 IT:YEOI
쇄신되
쇄신하 IT:YEOI P:에_의해,쇄신되
쇠
쇠락하 IT:YEOI
쇠망하 IT:YEOI
쇠잔하 IT:YEOI
쇠진되
쇠진하 IT:YEOI P:에_의해,쇠진되
쇠퇴되
쇠퇴하 IT:YEOI P:에_의해,쇠퇴되
쇠하 IT:YEOI
쇼핑하 IT:YEOI
쇼하 IT:YEOI
숙고하 IT:YEOI
숙달되
숙달하 IT:YEOI P:에_의해,숙달되
숙덕거리
숙덕대
숙덕숙덕하 IT:YEOI
숙덕이
숙독하 IT:YEOI
숙련되
숙련하 IT:YEOI P:에_의해,숙련되
숙면하 IT:YEOI
숙박하 IT:YEOI
숙성되
숙성하 IT:YEOI P:에_의해,숙성되
숙의하 IT:YEOI
숙이
숙제하 IT:YEOI
숙직하 IT:YEOI
숙지하 IT:YEOI
숙청되
숙청하 IT:YEOI P:에_의해,숙청되
수감되
수감하 IT:YEOI P:에_의해,수감되
수강하 IT:YEOI
수거하 IT:YEOI
수고하 IT:YEOI
수교하 IT:YEOI
수군거리
수군대
수군수군하 IT:YEOI
수구하 IT:YEOI
수그러들 IT:R
수그러지
수그리
수금하 IT:YEOI
수긍되
수긍하 IT:YEOI P:에_의해,수긍되
순교하 IT:YEOI
순례하 IT:YEOI
순방하 IT:YEOI
순산하 IT:YEOI
순시하 IT:YEOI
순연되
순연하 IT:YEOI P:에_의해,순연되
순응하 IT:YEOI
순종하 IT:YEOI
순직하 IT:YEOI
순찰하 IT:YEOI
순항하 IT:YEOI
순행하 IT:YEOI
순환되
순환하 IT:YEOI P:에_의해,순환되
순화되
순화하 IT:YEOI P:에_의해,순화되
순회하 IT:YEOI
수납하 IT:YEOI
수놓
수도하 IT:YEOI
술래잡기하 IT:YEOI
술렁거리
술렁대
술렁술렁하 IT:YEOI
술렁이
술타령하 IT:YEOI
수락되
수락하 IT:YEOI P:에_의해,수락되
수런거리
수런대
수런수런하 IT:YEOI
수련하 IT:YEOI
수렴되
수렴하 IT:YEOI P:에_의해,수렴되
수렵하 IT:YEOI
수령하 IT:YEOI
수록되
수록하 IT:YEOI P:에_의해,수록되
수뢰하 IT:YEOI
수료하 IT:YEOI
수리되
수립되
수립하 IT:YEOI P:에_의해,수립되
수리하 IT:YEOI P:에_의해,수리되
숨
숨기
숨바꼭질하 IT:YEOI
숨어들 IT:R
숨죽이
숨지
수매하 IT:YEOI
수몰되
수반되
수반하 IT:YEOI P:에_의해,수반되
수발하 IT:YEOI
수배되
수배하 IT:YEOI P:에_의해,수배되
수복되
수복하 IT:YEOI P:에_의해,수복되
수비하 IT:YEOI
수상하 IT:YEOI
수사하 IT:YEOI
수색하 IT:YEOI
수선거리
수선대
수선수선하 IT:YEOI
수선하 IT:YEOI
수소문하 IT:YEOI
수송하 IT:YEOI
수술하 IT:YEOI
수수방관하 IT:YEOI
수습되
수습하 IT:YEOI P:에_의해,수습되
수식하 IT:YEOI
수신되
수신하 IT:YEOI P:에_의해,수신되
숭배되
숭배하 IT:YEOI P:에_의해,숭배되
숭상하 IT:YEOI
수양하 IT:YEOI
수업하 IT:YEOI
수여되
수영하 IT:YEOI
수여하 IT:YEOI P:에_의해,수여되
수용되
수용하 IT:YEOI P:에_의해,수용되
수임하 IT:YEOI
수입되
수입하 IT:YEOI P:에_의해,수입되
수작하 IT:YEOI
수장되
수장하 IT:YEOI P:에_의해,수장되
수절하 IT:YEOI
수정되
수정하 IT:YEOI P:에_의해,수정되
수줍어하 IT:YEOI
수주하 IT:YEOI
수지맞
수집되
수집하 IT:YEOI P:에_의해,수집되
수축되
수축시키
수축하 IT:YEOI P:에_의해,수축되
수출되
수출하 IT:YEOI P:에_의해,수출되
수취하 IT:YEOI
수탈하 IT:YEOI
수태되
수태하 IT:YEOI P:에_의해,수태되
수틀리
수학하 IT:YEOI
수행되
수행하 IT:YEOI P:에_의해,수행되
수혈하 IT:YEOI
수호되
수호하 IT:YEOI P:에_의해,수호되
수확하 IT:YEOI
쉬
쉬쉬하 IT:YEOI
쉬엄쉬엄하 IT:YEOI
쉬하 IT:YEOI
슛하 IT:YEOI
슬 IT:R
슬라이딩하 IT:YEOI
슬쩍하 IT:YEOI
슬퍼하 IT:YEOI
스러지
스멀거리
스멀대
스멀스멀하 IT:YEOI
스며들 IT:R
스미
습격하 IT:YEOI
습관화되
습관화하 IT:YEOI P:에_의해,습관화되
습득되
습득시키
습득하 IT:YEOI P:에_의해,습득되
습성화되
습성화하 IT:YEOI P:에_의해,습성화되
습작하 IT:YEOI
승격되
승격하 IT:YEOI P:에_의해,승격되
승계되
승계하 IT:YEOI P:에_의해,승계되
승급하 IT:YEOI
승낙하 IT:YEOI
승리하 IT:YEOI
승복하 IT:YEOI
승선하 IT:YEOI
승소하 IT:YEOI
승승장구하 IT:YEOI
승인되
승인하 IT:YEOI P:에_의해,승인되
승전하 IT:YEOI
승진시키
승진하 IT:YEOI
승차하 IT:YEOI
승천하 IT:YEOI
승화되
승화시키
승화하 IT:YEOI P:에_의해,승화되
스치
스카우트되
스카우트하 IT:YEOI P:에_의해,스카우트되
스케일링하 IT:YEOI
스케치하 IT:YEOI
스크랩하 IT:YEOI
스토킹하 IT:YEOI
식
식별되
식별하 IT:YEOI P:에_의해,식별되
식산흥업하 IT:YEOI
식상하 IT:YEOI
식사하 IT:YEOI
식식거리
식식대
식식하 IT:YEOI
식히
시각화되
시각화하 IT:YEOI P:에_의해,시각화되
시공되
시공하 IT:YEOI P:에_의해,시공되
시기하 IT:YEOI
신
신격화되
신격화하 IT:YEOI P:에_의해,신격화되
신고되
신고하 IT:YEOI P:에_의해,신고되
신기
신나
신들리
신뢰하 IT:YEOI
신망하 IT:YEOI
신문하 IT:YEOI
신봉하 IT:YEOI
신비화되
신비화하 IT:YEOI P:에_의해,신비화되
신설되
신설하 IT:YEOI P:에_의해,신설되
신성시하 IT:YEOI
신승하 IT:YEOI
신신당부하 IT:YEOI
신음하 IT:YEOI
신임하 IT:YEOI
신장개업하 IT:YEOI
신장되
신장시키
신장하 IT:YEOI P:에_의해,신장되
신청되
신청하 IT:YEOI P:에_의해,신청되
신축되
신축하 IT:YEOI P:에_의해,신축되
신출귀몰하 IT:YEOI
신탁하 IT:YEOI
신호하 IT:YEOI
시늉하 IT:YEOI
싣 IT:DI P:에게,실리
시달되
시달리
시달하 IT:YEOI P:에_의해,시달되
시도되
시도하 IT:YEOI P:에_의해,시도되
시들 IT:R
실각되
실각하 IT:YEOI P:에_의해,실각되
실감되
실감하 IT:YEOI P:에_의해,실감되
실격되
실격하 IT:YEOI P:에_의해,실격되
실랑이하 IT:YEOI
실례되
실례하 IT:YEOI P:에_의해,실례되
실룩거리
실룩대
실룩실룩하 IT:YEOI
실룩이
실룩하 IT:YEOI
실리
실망시키
실망하 IT:YEOI
실명하 IT:YEOI
실사하 IT:YEOI
실성하 IT:YEOI
실소하 IT:YEOI
실수하 IT:YEOI
실습하 IT:YEOI
실신하 IT:YEOI
실시되
실실거리
실실대
실시하 IT:YEOI P:에_의해,실시되
실언하 IT:YEOI
실용화되
실용화하 IT:YEOI P:에_의해,실용화되
실재하 IT:YEOI
실점하 IT:YEOI
실족하 IT:YEOI
실존하 IT:YEOI
실종되
실증되
실증하 IT:YEOI P:에_의해,실증되
실직하 IT:YEOI
실천되
실천하 IT:YEOI P:에_의해,실천되
실추되
실추하 IT:YEOI P:에_의해,실추되
실토하 IT:YEOI
실패하 IT:YEOI
싫어지
싫어하 IT:YEOI
실행되
실행시키
실행하 IT:YEOI P:에_의해,실행되
실험하 IT:YEOI
실현되
실현시키
실현하 IT:YEOI P:에_의해,실현되
심
심기일전하 IT:YEOI
심리하 IT:YEOI
심문하 IT:YEOI
심부름하 IT:YEOI
심사숙고하 IT:YEOI
심사하 IT:YEOI
심술부리
심의되
심의하 IT:YEOI P:에_의해,심의되
심취되
심취하 IT:YEOI P:에_의해,심취되
심판하 IT:YEOI
심호흡하 IT:YEOI
심화되
심화시키
심화하 IT:YEOI P:에_의해,심화되
십년감수하 IT:YEOI
시부렁거리
시부렁대
시부렁시부렁하 IT:YEOI
시비하 IT:YEOI
시상하 IT:YEOI
시사하 IT:YEOI
시샘하 IT:YEOI
시술하 IT:YEOI
시승하 IT:YEOI
시식하 IT:YEOI
시시덕거리
시시덕대
시시덕시시덕하 IT:YEOI
시시덕이
싱글거리
싱글대
싱글벙글거리
싱글벙글하 IT:YEOI
싱글싱글하 IT:YEOI
싱글하 IT:YEOI
시연하 IT:YEOI
시위하 IT:YEOI
시음하 IT:YEOI
시인하 IT:YEOI
시작되
시작하 IT:YEOI P:에_의해,시작되
시정되
시정하 IT:YEOI P:에_의해,시정되
시중들 IT:R
시주하 IT:YEOI
시집가 IT:KEORAI
시집보내
시집살이하 IT:YEOI
시집오 IT:NEORAI
시찰하 IT:YEOI
시청하 IT:YEOI
시추하 IT:YEOI
시치
시큰거리
시큰대
시큰시큰하 IT:YEOI
시키
시판되
시판하 IT:YEOI P:에_의해,시판되
시합하 IT:YEOI
시해되
시행되
시행하 IT:YEOI P:에_의해,시행되
시해하 IT:YEOI P:에_의해,시해되
시험하 IT:YEOI
시현하 IT:YEOI
싸 P:에게,=이
싹쓸이하 IT:YEOI
싹트 IT:EUI
싸고돌 IT:R
싸다니
싸대
싸돌 IT:R
싸돌아다니
쌈하 IT:YEOI
싸매
싸안
싸우
싸움하 IT:YEOI
싸이
싸잡 P:에게,=히
싸잡히
싸지르 IT:REUI
쌓 P:에게,=이
쌓이
쌕쌕거리
쌕쌕대
쌕쌕하 IT:YEOI
쌔근거리
쌔근대
쌔근쌔근하 IT:YEOI
쌔비
썩
썩이
썩히
써내
써넣
썰 IT:R P:에게,=리
썰리
써먹
쏘 P:에게,=이
쏟
쏟아붓 IT:SI
쏟아지
쏘다니
쏠리
쏘아보
쏘아붙이
쏘이
쏴붙이
쐬
쑤
쑥덕거리
쑥덕대
쑥덕쑥덕하 IT:YEOI
쑥덕이
쑤군거리
쑤군대
쑤군덕거리
쑤군쑤군하 IT:YEOI
쑤시
쓰 IT:EUI P:에게,=이
쓰다듬
쓸 IT:R P:에게,=리
쓸리
쓸어내리
쓸어버리
쓸어안
쓰러뜨리
쓰러지
쓰러트리
쓰이
씌
씌우
씩씩거리
씩씩대
씨근거리
씨근대
씨근씨근하 IT:YEOI
씰룩거리
씰룩대
씰룩씰룩하 IT:YEOI
씰룩이
씰룩하 IT:YEOI
씨름하 IT:YEOI
씹 P:에게,=히
씹히
씨부렁거리
씨부렁대
씨부렁씨부렁하 IT:YEOI
씻 P:에게,=기
씻기
악담하 IT:YEOI
악다물 IT:R
악물 IT:R
악수하 IT:YEOI
악쓰 IT:EUI
악용되
악용하 IT:YEOI P:에_의해,악용되
악전고투하 IT:YEOI
악평하 IT:YEOI
악화되
악화시키
악화하 IT:YEOI P:에_의해,악화되
아까워하 IT:YEOI
아끼
안 P:에게,=기
안기
안내되
안내하 IT:YEOI P:에_의해,안내되
안달복달하 IT:YEOI
안달하 IT:YEOI
안도하 IT:YEOI
안되
안마하 IT:YEOI
안무하 IT:YEOI
안배되
안배하 IT:YEOI P:에_의해,안배되
안식하 IT:YEOI
안심되
안심시키
안심하 IT:YEOI P:에_의해,안심되
앉
앉히
안절부절못하 IT:YEOI
안정되
안정시키
안정하 IT:YEOI P:에_의해,안정되
안주하 IT:YEOI
안착되
안착하 IT:YEOI P:에_의해,안착되
안치
안치되
안치하 IT:YEOI P:에_의해,안치되
안타까워하 IT:YEOI
않
아니하 IT:YEOI
아등바등하 IT:YEOI
알 IT:R N:모르
알랑거리
알랑대
알랑알랑하 IT:YEOI
알려지
알리
알선하 IT:YEOI
알아내
알아듣 IT:DI
알아맞히
알아먹
알아보
알아주
알아차리
알아채
알짱거리
알짱대
알짱알짱하 IT:YEOI
앓
앓아눕 IT:BI
알현하 IT:YEOI
아랑곳하 IT:YEOI
아롱거리
아롱대
아롱아롱하 IT:YEOI
아롱이
아롱지
아뢰
아른거리
아른대
아른아른하 IT:YEOI
아르바이트하 IT:YEOI
암기하 IT:YEOI
암만하 IT:YEOI
암매장하 IT:YEOI
암살당하 IT:YEOI
암살되
암살하 IT:YEOI P:에_의해,암살되 P2:에게,암살당하
암송하 IT:YEOI
암시되
암시하 IT:YEOI P:에_의해,암시되
암약하 IT:YEOI
암중모색하 IT:YEOI
암호화되
암호화하 IT:YEOI P:에_의해,암호화되
아물 IT:R
압도당하 IT:YEOI
압도되
압도하 IT:YEOI P:에_의해,압도되 P2:에게,압도당하
압류되
압류하 IT:YEOI P:에_의해,압류되
압박하 IT:YEOI
압수되
압수수색하 IT:YEOI
압수하 IT:YEOI P:에_의해,압수되
압승하 IT:YEOI
압축되
압축하 IT:YEOI P:에_의해,압축되
아부하 IT:YEOI
앗
아삭아삭하 IT:YEOI
아사하 IT:YEOI
아쉬워하 IT:YEOI
앙갚음하 IT:YEOI
아연실색하 IT:YEOI
아옹다옹하 IT:YEOI
아우르 IT:REUI
아우성치
아첨하 IT:YEOI
앞당기
앞다투
앞두
앞서
앞서가 IT:KEORAI
앞세우
앞장서
앞장세우
앞지르 IT:REUI
아파하 IT:YEOI
액세스하 IT:YEOI
애걸복걸하 IT:YEOI
애걸하 IT:YEOI
애국하 IT:YEOI
애끓
애독하 IT:YEOI
애도하 IT:YEOI
애먹
애먹이
애무하 IT:YEOI
애쓰 IT:EUI
앵앵거리
앵앵대
애용되
애용하 IT:YEOI P:에_의해,애용되
애원하 IT:YEOI
애지중지하 IT:YEOI
애창되
애창하 IT:YEOI P:에_의해,애창되
애타
애태우
애통하 IT:YEOI
애호하 IT:YEOI
약속되
약속하 IT:YEOI P:에_의해,약속되
약정되
약정하 IT:YEOI P:에_의해,약정되
약진하 IT:YEOI
약탈당하 IT:YEOI
약탈되
약탈하 IT:YEOI P:에_의해,약탈되 P2:에게,약탈당하
약혼하 IT:YEOI
약화되
약화시키
약화하 IT:YEOI P:에_의해,약화되
야근하 IT:YEOI
야기되
야기하 IT:YEOI P:에_의해,야기되
야단나
야단맞
야단치
야단하 IT:YEOI
야만시하 IT:YEOI
야물 IT:R
야반도주하 IT:YEOI
양극화되
양극화하 IT:YEOI P:에_의해,양극화되
양념하 IT:YEOI
양도되
양동하 IT:YEOI
양도하 IT:YEOI P:에_의해,양도되
양립되
양립하 IT:YEOI P:에_의해,양립되
양보하 IT:YEOI
양분되
양분하 IT:YEOI P:에_의해,양분되
양산되
양산하 IT:YEOI P:에_의해,양산되
양성되
양성하 IT:YEOI P:에_의해,양성되
양식하 IT:YEOI
양육되
양육하 IT:YEOI P:에_의해,양육되
양장하 IT:YEOI
양치질하 IT:YEOI
양치하 IT:YEOI
양하 IT:YEOI
양해하 IT:YEOI
야위
야유하 IT:YEOI
얕보 P:에게,=이
얕보이
얕잡
야합되
야합하 IT:YEOI P:에_의해,야합되
얘기되
얘기하 IT:YEOI P:에_의해,얘기되
억눌리
억누르 IT:REUI P:에게,억눌리
억류되
억류하 IT:YEOI P:에_의해,억류되
억압당하 IT:YEOI
억압되
억압하 IT:YEOI P:에_의해,억압되 P2:에게,억압당하
억제되
억제하 IT:YEOI P:에_의해,억제되
어그러뜨리
어그러트리
어긋나
어기
어기적거리
어기적대
어기적어기적하 IT:YEOI
어깨동무하 IT:YEOI
언급되
언급하 IT:YEOI P:에_의해,언급되
언도하 IT:YEOI
언약하 IT:YEOI
얹 P:에게,=히
얹혀살 IT:R
얹히
언쟁하 IT:YEOI
언짢아하 IT:YEOI
얻
얻어걸리
얻어듣 IT:DI
얻어맞
얻어먹
얻어터지
어떡하 IT:YEOI
얼 IT:R
얽 P:에게,=히
얽매 P:에게,=이
얽매이
얽히
얽히고설키
얼룩지
얼리
얼버무리
얼빠지
얼싸안
얼씬거리
얼씬대
얼씬얼씬하 IT:YEOI
얼씬하 IT:YEOI
얼어붙
얼쩡거리
얼쩡대
얼쩡얼쩡하 IT:YEOI
어려워하 IT:YEOI
어루만지
어르 IT:REUI
어른거리
어른대
어른어른하 IT:YEOI
어리
어림잡
어림짐작하 IT:YEOI
어림하 IT:YEOI
어릿어릿하 IT:YEOI
엄금하 IT:YEOI
엄단하 IT:YEOI
엄명하 IT:YEOI
엄벌하 IT:YEOI
엄살떨 IT:R
엄선되
엄선하 IT:YEOI P:에_의해,엄선되
엄수되
엄수하 IT:YEOI P:에_의해,엄수되
엄습하 IT:YEOI
엄호하 IT:YEOI
어물거리
어물대
어물어물하 IT:YEOI
어물쩍거리
어물쩍대
어물쩍어물쩍하 IT:YEOI
어물쩍이
어물쩍하 IT:YEOI
업 P:에게,=히
업그레이드하 IT:YEOI
업데이트하 IT:YEOI
업로드하 IT:YEOI
없애
없어지
업신여기
업히
엇갈리
엇나가 IT:KEORAI
엇바꾸
엇바뀌
어슬렁거리
어슬렁대
어슬렁어슬렁하 IT:YEOI
어슬렁이
엉거주춤하 IT:YEOI
엉기
엉클어뜨리
엉클어지
엉키
어영부영하 IT:YEOI
어울리
어우러지
어지럽히
어지르 IT:REUI
어쩌
어쩌고저쩌고하 IT:YEOI
어찌어찌하 IT:YEOI
어찌하 IT:YEOI
엎
엎드리
엎어지
엎질러지
엎지르 IT:REUI
엎치
엎치락뒤치락하 IT:YEOI
어필하 IT:YEOI
에
에돌 IT:R
에두르 IT:REUI
에스코트하 IT:YEOI
에워싸 P:에게,=이
에워싸이
역류하 IT:YEOI
역설하 IT:YEOI
역성들 IT:R
역습하 IT:YEOI
역임하 IT:YEOI
역이용하 IT:YEOI
역전되
역전승하 IT:YEOI
역전패하 IT:YEOI
역전하 IT:YEOI P:에_의해,역전되
역추적하 IT:YEOI
역행되
역행하 IT:YEOI P:에_의해,역행되
여과되
여과시키
여과하 IT:YEOI P:에_의해,여과되
여기
엮 P:에게,=이
엮이
연결되
연결하 IT:YEOI P:에_의해,연결되
연계되
연계시키
연계하 IT:YEOI P:에_의해,연계되
연관되
연관시키
연관하 IT:YEOI P:에_의해,연관되
연구되
연구하 IT:YEOI P:에_의해,연구되
연극하 IT:YEOI
연금되
연금하 IT:YEOI P:에_의해,연금되
연기되
연기하 IT:YEOI P:에_의해,연기되
연달 IT:R
연대하 IT:YEOI
연동되
연동하 IT:YEOI P:에_의해,연동되
연락하 IT:YEOI
연루되
연루하 IT:YEOI P:에_의해,연루되
연마되
연마하 IT:YEOI P:에_의해,연마되
연맹하 IT:YEOI
연명하 IT:YEOI
연모하 IT:YEOI
연발하 IT:YEOI
연산하 IT:YEOI
연상되
연상시키
연상하 IT:YEOI P:에_의해,연상되
연설하 IT:YEOI
연속되
연속하 IT:YEOI P:에_의해,연속되
연소되
연소시키
연소하 IT:YEOI P:에_의해,연소되
연습되
연습하 IT:YEOI P:에_의해,연습되
연승하 IT:YEOI
연애하 IT:YEOI
연연하 IT:YEOI
연임되
연임하 IT:YEOI P:에_의해,연임되
연잇 IT:SI
연장되
연장하 IT:YEOI P:에_의해,연장되
연재되
연재하 IT:YEOI P:에_의해,연재되
연전연승하 IT:YEOI
연주되
연주하 IT:YEOI P:에_의해,연주되
연착되
연착륙하 IT:YEOI
연착하 IT:YEOI P:에_의해,연착되
연체하 IT:YEOI
연출하 IT:YEOI
연합되
연합하 IT:YEOI P:에_의해,연합되
연행당하 IT:YEOI
연행되
연행하 IT:YEOI P:에_의해,연행되 P2:에게,연행당하
연호하 IT:YEOI
여닫
열 IT:R P:에게,=리
열거되
열거하 IT:YEOI P:에_의해,열거되
열광하 IT:YEOI
열나
열람하 IT:YEOI
열리
열망하 IT:YEOI
열애하 IT:YEOI
열어젖히
열연하 IT:YEOI
열중하 IT:YEOI
열창하 IT:YEOI
여론화하 IT:YEOI
염려되
염려하 IT:YEOI P:에_의해,염려되
염병하 IT:YEOI
염불하 IT:YEOI
염색되
염색하 IT:YEOI P:에_의해,염색되
염원하 IT:YEOI
염탐하 IT:YEOI
염하 IT:YEOI
여물 IT:R
여미
엿듣 IT:DI
엿보 P:에게,=이
엿보이
영글 IT:R
영면하 IT:YEOI
영생하 IT:YEOI
영속되
영속하 IT:YEOI P:에_의해,영속되
영업하 IT:YEOI
영역하 IT:YEOI
영원불멸하 IT:YEOI
영원불변하 IT:YEOI
영위하 IT:YEOI
영입되
영입하 IT:YEOI P:에_의해,영입되
영작하 IT:YEOI
영전하 IT:YEOI
영합하 IT:YEOI
여울지
여위
여의
여쭈
여쭙 IT:BI
여쭈어보
여쭤보
여차하 IT:YEOI
여행하 IT:YEOI
예감하 IT:YEOI
예견되
예견하 IT:YEOI P:에_의해,예견되
예고되
예고하 IT:YEOI P:에_의해,예고되
예금되
예금하 IT:YEOI P:에_의해,예금되
예기하 IT:YEOI
예단하 IT:YEOI
예매되
예매하 IT:YEOI P:에_의해,예매되
예방되
예방하 IT:YEOI P:에_의해,예방되
예배하 IT:YEOI
예보되
예보하 IT:YEOI P:에_의해,예보되
예비하 IT:YEOI
예상되
예상하 IT:YEOI P:에_의해,예상되
예속되
예속시키
예속하 IT:YEOI P:에_의해,예속되
예습하 IT:YEOI
예시되
예시하 IT:YEOI P:에_의해,예시되
예약되
예약하 IT:YEOI P:에_의해,예약되
예언되
예언하 IT:YEOI P:에_의해,예언되
예열하 IT:YEOI
예우하 IT:YEOI
예정되
예정하 IT:YEOI P:에_의해,예정되
예증하 IT:YEOI
예찬하 IT:YEOI
예측되
예측하 IT:YEOI P:에_의해,예측되
예치하 IT:YEOI
예탁하 IT:YEOI
예행하 IT:YEOI
오 IT:NEORAI
옥살이하 IT:YEOI
옥사하 IT:YEOI
옥신각신하 IT:YEOI
옥죄 P:에게,=이
옥죄이
오가 IT:KEORAI
오그라들 IT:R
오그라뜨리
오그라지
오그리
오냐오냐하 IT:YEOI
오늘내일하 IT:YEOI
오도되
오동작하 IT:YEOI
오도하 IT:YEOI P:에_의해,오도되
옭
옭매
옭아매
올라가 IT:KEORAI
올라붙
올라서
올라앉
올라오 IT:NEORAI
올라타
올려놓
올려다보
올려붙이
올리
옮
옮기
옮아가 IT:KEORAI
옮아오 IT:NEORAI
오락가락하 IT:YEOI
오래가 IT:KEORAI
오르 IT:REUI
오르내리
오르락내리락하 IT:YEOI
오리
옴짝하 IT:YEOI
옴츠리
오매불망하 IT:YEOI
오물거리
오물대
오물오물하 IT:YEOI
오므라들 IT:R
오므리
오싹거리
오싹오싹하 IT:YEOI
오싹하 IT:YEOI
옹립하 IT:YEOI
옹알거리
옹알대
옹알옹알하 IT:YEOI
옹알이하 IT:YEOI
옹크리
옹호되
옹호하 IT:YEOI P:에_의해,옹호되
오역되
오역하 IT:YEOI P:에_의해,오역되
오열하 IT:YEOI
오염되
오염시키
오염하 IT:YEOI P:에_의해,오염되
오용되
오용하 IT:YEOI P:에_의해,오용되
오인되
오인하 IT:YEOI P:에_의해,오인되
오진하 IT:YEOI
옻오르 IT:REUI
오판하 IT:YEOI
오해되
오해하 IT:YEOI P:에_의해,오해되
왁자지껄하 IT:YEOI
와글거리
와글대
와글와글하 IT:YEOI
완간하 IT:YEOI
완결되
완결하 IT:YEOI P:에_의해,완결되
완공되
완공하 IT:YEOI P:에_의해,완공되
완료되
완료하 IT:YEOI P:에_의해,완료되
완불하 IT:YEOI
완비되
완비하 IT:YEOI P:에_의해,완비되
완성되
완성하 IT:YEOI P:에_의해,완성되
완숙하 IT:YEOI
완수되
완수하 IT:YEOI P:에_의해,완수되
완승하 IT:YEOI
완주하 IT:YEOI
완치되
완치하 IT:YEOI P:에_의해,완치되
완쾌되
완쾌하 IT:YEOI P:에_의해,완쾌되
완투하 IT:YEOI
완파하 IT:YEOI
완패하 IT:YEOI
완화되
완화하 IT:YEOI P:에_의해,완화되
와닿
왈가왈부하 IT:YEOI
와병하 IT:YEOI
왕래하 IT:YEOI
왕림하 IT:YEOI
왕복하 IT:YEOI
왕생하 IT:YEOI
왕왕거리
왕왕대
왕진하 IT:YEOI
와전되
와전하 IT:YEOI P:에_의해,와전되
와해되
와해하 IT:YEOI P:에_의해,와해되
왜곡되
왜곡하 IT:YEOI P:에_의해,왜곡되
왜소화되
왜소화하 IT:YEOI P:에_의해,왜소화되
왱왱거리
왱왱대
왱왱하 IT:YEOI
외
외도하 IT:YEOI
외떨어지
외면당하 IT:YEOI
외면하 IT:YEOI P:에게,외면당하
외박하 IT:YEOI
외식하 IT:YEOI
외우
외유하 IT:YEOI
외출하 IT:YEOI
외치
외탁하 IT:YEOI
욕망하 IT:YEOI
욕먹
욕보
욕보이
욕심나
욕심내
욕지거리하 IT:YEOI
욕질하 IT:YEOI
욕하 IT:YEOI
요격하 IT:YEOI
요구되
요구하 IT:YEOI P:에_의해,요구되
요기하 IT:YEOI
요동치
요동하 IT:YEOI
요러
요러하 IT:YEOI
요리되
요리하 IT:YEOI P:에_의해,요리되
요망하 IT:YEOI
용기백배하 IT:YEOI
용납되
용납하 IT:YEOI P:에_의해,용납되
용빼
용서되
용서하 IT:YEOI P:에_의해,용서되
용솟음치
용쓰 IT:EUI
용인되
용인하 IT:YEOI P:에_의해,용인되
용접하 IT:YEOI
용퇴하 IT:YEOI
용해되
용해하 IT:YEOI P:에_의해,용해되
요약되
요약하 IT:YEOI P:에_의해,요약되
요양하 IT:YEOI
요절나
요절내
요절하 IT:YEOI
요청되
요청하 IT:YEOI P:에_의해,요청되
요하 IT:YEOI
욱신거리
욱신대
욱신욱신하 IT:YEOI
욱여넣
욱일승천하 IT:YEOI
욱하 IT:YEOI
우거지
우격다짐하 IT:YEOI
우경화되
우경화하 IT:YEOI P:에_의해,우경화되
우글거리
우글대
우글우글하 IT:YEOI
우그러들 IT:R
우그러뜨리
우그러지
우그리
우기
운구하 IT:YEOI
운동하 IT:YEOI
운명하 IT:YEOI
운반되
운반하 IT:YEOI P:에_의해,운반되
운송되
운송하 IT:YEOI P:에_의해,운송되
운신하 IT:YEOI
운영되
운영하 IT:YEOI P:에_의해,운영되
운용되
운용하 IT:YEOI P:에_의해,운용되
운운하 IT:YEOI
운위하 IT:YEOI
운전하 IT:YEOI
운집하 IT:YEOI
운항하 IT:YEOI
운행되
운행하 IT:YEOI P:에_의해,운행되
우당탕거리
우당탕대
우당탕우당탕하 IT:YEOI
우당탕하 IT:YEOI
우대하 IT:YEOI
우등하 IT:YEOI
울 IT:R
울고불고하 IT:YEOI
울렁거리
울렁대
울렁울렁하 IT:YEOI
울렁이
울려오 IT:NEORAI
울리
울먹거리
울먹대
울먹울먹하 IT:YEOI
울먹이
울먹하 IT:YEOI
울부짖
울컥하 IT:YEOI
우러나
우러나오 IT:NEORAI
우러러보
우러러보이
우러르 IT:EUI
우려내
우려되
우려먹
우려하 IT:YEOI P:에_의해,우려되
우롱당하 IT:YEOI
우롱하 IT:YEOI P:에게,우롱당하
우르릉거리
우르릉대
우르릉우르릉하 IT:YEOI
우리
움막살이하 IT:YEOI
움직거리
움직대
움직움직하 IT:YEOI
움직이
움찔거리
움찔움찔하 IT:YEOI
움찔하 IT:YEOI
움츠러들 IT:R
움츠리
움켜잡
움켜쥐
움트 IT:EUI
우물거리
우물대
우물우물하 IT:YEOI
우물쭈물하 IT:YEOI
우비
웃
웃기
웃돌 IT:R
웃어넘기
우상화되
우상화하 IT:YEOI P:에_의해,우상화되
우선시하 IT:YEOI
우선하 IT:YEOI
우송되
우송하 IT:YEOI P:에_의해,우송되
우승하 IT:YEOI
웅거하 IT:YEOI
웅변하 IT:YEOI
웅비하 IT:YEOI
웅성거리
웅성대
웅성웅성하 IT:YEOI
웅얼거리
웅얼대
웅얼웅얼하 IT:YEOI
웅크리
우애하 IT:YEOI
우왕좌왕하 IT:YEOI
우짖
우쭐거리
우쭐대
우쭐하 IT:YEOI
우회전하 IT:YEOI
우회하 IT:YEOI
원망하 IT:YEOI
원상복귀하 IT:YEOI
원수지
원조되
원조하 IT:YEOI P:에_의해,원조되
원하 IT:YEOI
월권하 IT:YEOI
월남하 IT:YEOI
월동하 IT:YEOI
월반하 IT:YEOI
월북하 IT:YEOI
위로되
위로하 IT:YEOI P:에_의해,위로되
위문하 IT:YEOI
위반되
위반하 IT:YEOI P:에_의해,위반되
위배되
위배하 IT:YEOI P:에_의해,위배되
위법하 IT:YEOI
위시하 IT:YEOI
윙윙거리
윙윙대
윙윙하 IT:YEOI
위안되
위안하 IT:YEOI P:에_의해,위안되
위압하 IT:YEOI
위약하 IT:YEOI
위임되
위임받
위임하 IT:YEOI P:에_의해,위임되
위장되
위장하 IT:YEOI P:에_의해,위장되
위조되
위조하 IT:YEOI P:에_의해,위조되
위증하 IT:YEOI
위촉되
위촉하 IT:YEOI P:에_의해,위촉되
위축되
위축시키
위축하 IT:YEOI P:에_의해,위축되
위치하 IT:YEOI
위탁되
위탁하 IT:YEOI P:에_의해,위탁되
위하 IT:YEOI
위협하 IT:YEOI
육갑하 IT:YEOI
육박하 IT:YEOI
육성되
육성하 IT:YEOI P:에_의해,육성되
유괴되
유괴하 IT:YEOI P:에_의해,유괴되
유급하 IT:YEOI
유기하 IT:YEOI
윤간하 IT:YEOI
윤색되
윤색하 IT:YEOI P:에_의해,윤색되
윤작하 IT:YEOI
유념하 IT:YEOI
유도되
유동하 IT:YEOI
유도하 IT:YEOI P:에_의해,유도되
율동하 IT:YEOI
유람하 IT:YEOI
유랑하 IT:YEOI
유래되
유래하 IT:YEOI P:에_의해,유래되
유력시되
유력시하 IT:YEOI P:에_의해,유력시되
유리걸식하 IT:YEOI
유린당하 IT:YEOI
유린되
유린하 IT:YEOI P:에_의해,유린되 P2:에게,유린당하
유리되
유리하 IT:YEOI P:에_의해,유리되
유발되
유발하 IT:YEOI P:에_의해,유발되
유배당하 IT:YEOI
유배되
유보되
유보하 IT:YEOI P:에_의해,유보되
유산되
유산하 IT:YEOI P:에_의해,유산되
유세하 IT:YEOI
유숙하 IT:YEOI
유실되
유실하 IT:YEOI P:에_의해,유실되
융기하 IT:YEOI
융성하 IT:YEOI
융자하 IT:YEOI
융통되
융통하 IT:YEOI P:에_의해,융통되
융합되
융합하 IT:YEOI P:에_의해,융합되
융화되
융화하 IT:YEOI P:에_의해,융화되
유야무야되
유야무야하 IT:YEOI P:에_의해,유야무야되
유언하 IT:YEOI
유영하 IT:YEOI
유예하 IT:YEOI
유용되
유용하 IT:YEOI P:에_의해,유용되
유유상종하 IT:YEOI
유유자적하 IT:YEOI
유의하 IT:YEOI
유인되
유인하 IT:YEOI P:에_의해,유인되
유임되
유임하 IT:YEOI P:에_의해,유임되
유입되
유입하 IT:YEOI P:에_의해,유입되
유전되
유전하 IT:YEOI P:에_의해,유전되
유증하 IT:YEOI
유지되
유지하 IT:YEOI P:에_의해,유지되
유착되
유착하 IT:YEOI P:에_의해,유착되
유찰되
유찰하 IT:YEOI P:에_의해,유찰되
유추되
유출되
유출하 IT:YEOI P:에_의해,유출되
유추하 IT:YEOI P:에_의해,유추되
유치되
유치하 IT:YEOI P:에_의해,유치되
유턴하 IT:YEOI
유통되
유통하 IT:YEOI P:에_의해,유통되
유폐되
유포되
유포하 IT:YEOI P:에_의해,유포되
유학하 IT:YEOI
유행되
유행하 IT:YEOI P:에_의해,유행되
유형화되
유형화하 IT:YEOI P:에_의해,유형화되
유혹당하 IT:YEOI
유혹되
유혹하 IT:YEOI P:에_의해,유혹되 P2:에게,유혹당하
윽박지르 IT:REUI
으깨
으깨지
은거하 IT:YEOI
은닉되
은닉하 IT:YEOI P:에_의해,은닉되
은둔하 IT:YEOI
은신하 IT:YEOI
은인자중하 IT:YEOI
은퇴하 IT:YEOI
은폐되
은폐하 IT:YEOI P:에_의해,은폐되
으뜸가 IT:KEORAI
을러대
을러메
읊
읊조리
으르 IT:REUI
으르렁거리
으르렁대
으르렁으르렁하 IT:YEOI
으르렁하 IT:YEOI
음모하 IT:YEOI
음미하 IT:YEOI
음복하 IT:YEOI
음용하 IT:YEOI
음주하 IT:YEOI
음해하 IT:YEOI
읍소하 IT:YEOI
으스대
으스러뜨리
으스러지
으쓱거리
으쓱대
으쓱으쓱하 IT:YEOI
으쓱이
으쓱하 IT:YEOI
응결되
응결하 IT:YEOI P:에_의해,응결되
응고되
응고하 IT:YEOI P:에_의해,응고되
응낙하 IT:YEOI
응답하 IT:YEOI
응대하 IT:YEOI
응모되
응모하 IT:YEOI P:에_의해,응모되
응수하 IT:YEOI
응시하 IT:YEOI
응얼거리
응얼대
응얼응얼하 IT:YEOI
응어리지
응용되
응용하 IT:YEOI P:에_의해,응용되
응원하 IT:YEOI
응전하 IT:YEOI
응집되
응집하 IT:YEOI P:에_의해,응집되
응징되
응징하 IT:YEOI P:에_의해,응징되
응찰하 IT:YEOI
응축되
응축하 IT:YEOI P:에_의해,응축되
응하 IT:YEOI
의거하 IT:YEOI
의결되
의결하 IT:YEOI P:에_의해,의결되
의기투합하 IT:YEOI
의논되
의논하 IT:YEOI P:에_의해,의논되
의도하 IT:YEOI
의뢰하 IT:YEOI
의문시되
의문시하 IT:YEOI P:에_의해,의문시되
의무화되
의무화하 IT:YEOI P:에_의해,의무화되
의미하 IT:YEOI
의사소통하 IT:YEOI
의식되
의식하 IT:YEOI P:에_의해,의식되
의식화되
의식화하 IT:YEOI P:에_의해,의식화되
의심나
의심되
의심하 IT:YEOI P:에_의해,의심되
의역되
의역하 IT:YEOI P:에_의해,의역되
의인화되
의인화하 IT:YEOI P:에_의해,의인화되
의절하 IT:YEOI
의존되
의존하 IT:YEOI P:에_의해,의존되
의지하 IT:YEOI
의탁하 IT:YEOI
의하 IT:YEOI
이 N:아니
익
익사하 IT:YEOI
익숙해지
익히
이간질하 IT:YEOI
이간하 IT:YEOI
이감하 IT:YEOI
이관되
이관하 IT:YEOI P:에_의해,이관되
이글거리
이글대
이글이글하 IT:YEOI
이기
이끌 IT:R P:에게,=리
이끌리
인가되
인가하 IT:YEOI P:에_의해,인가되
인계되
인계하 IT:YEOI P:에_의해,인계되
인고하 IT:YEOI
인내하 IT:YEOI
인도되
인도하 IT:YEOI P:에_의해,인도되
인멸되
인멸하 IT:YEOI P:에_의해,인멸되
인사시키
인상되
인상하 IT:YEOI P:에_의해,인상되
인사하 IT:YEOI
인선되
인선하 IT:YEOI P:에_의해,인선되
인솔되
인솔하 IT:YEOI P:에_의해,인솔되
인쇄되
인쇄하 IT:YEOI P:에_의해,인쇄되
인수되
인수하 IT:YEOI P:에_의해,인수되
인식되
인식시키
인식하 IT:YEOI P:에_의해,인식되
인신공격하 IT:YEOI
인양되
인양하 IT:YEOI P:에_의해,인양되
인연하 IT:YEOI
인용되
인용하 IT:YEOI P:에_의해,인용되
인접되
인접하 IT:YEOI P:에_의해,인접되
인정되
인정받
인정하 IT:YEOI P:에_의해,인정되
인준하 IT:YEOI
인증되
인증하 IT:YEOI P:에_의해,인증되
인지되
인지하 IT:YEOI P:에_의해,인지되
인출되
인출하 IT:YEOI P:에_의해,인출되
인코딩되
인코딩하 IT:YEOI P:에_의해,인코딩되
인터뷰하 IT:YEOI
인하 IT:YEOI
인하되
인하하 IT:YEOI P:에_의해,인하되
인허하 IT:YEOI
인화하 IT:YEOI
이농하 IT:YEOI
이단시하 IT:YEOI
이동되
이동시키
이동하 IT:YEOI P:에_의해,이동되
일 IT:R
읽 P:에게,=히
읽히
일갈하 IT:YEOI
일견하 IT:YEOI
일관되
일관하 IT:YEOI P:에_의해,일관되
일괄하 IT:YEOI
일구
일그러뜨리
일그러지
일깨우
일내
일단락되
일단락하 IT:YEOI P:에_의해,일단락되
일러두
일러바치
일렁거리
일렁대
일렁이
일렁일렁하 IT:YEOI
일망타진되
일망타진하 IT:YEOI P:에_의해,일망타진되
일맥상통하 IT:YEOI
일면하 IT:YEOI
일반화되
일반화하 IT:YEOI P:에_의해,일반화되
일변하 IT:YEOI
일삼
일상화되
일상화하 IT:YEOI P:에_의해,일상화되
일소되
일소하 IT:YEOI P:에_의해,일소되
일신하 IT:YEOI
일어나
일어서
일용하 IT:YEOI
일원화되
일원화하 IT:YEOI P:에_의해,일원화되
일으키 P:으로_인해,발생하
일임하 IT:YEOI
일조하 IT:YEOI
일주하 IT:YEOI
일축되
일축하 IT:YEOI P:에_의해,일축되
일치되
일치시키
일치하 IT:YEOI P:에_의해,일치되
일컫 IT:DI
일탈되
일탈하 IT:YEOI P:에_의해,일탈되
잃
잃어버리
일하 IT:YEOI
일희일비하 IT:YEOI
이러
이럭저럭하 IT:YEOI
이렁저렁하 IT:YEOI
이러쿵저러쿵하 IT:YEOI
이론화되
이론화하 IT:YEOI P:에_의해,이론화되
이루
이룩되
이룩하 IT:YEOI P:에_의해,이룩되
이루어지
이륙하 IT:YEOI
이르 IT:REOI
이름나
이리되
이리저리하 IT:YEOI
이리하 IT:YEOI P:에_의해,이리되
임관되
임관하 IT:YEOI P:에_의해,임관되
임대되
임대하 IT:YEOI P:에_의해,임대되
임면하 IT:YEOI
임명되
임명하 IT:YEOI P:에_의해,임명되
임박하 IT:YEOI
임신되
임신하 IT:YEOI P:에_의해,임신되
임시변통하 IT:YEOI
임용되
임용하 IT:YEOI P:에_의해,임용되
임종하 IT:YEOI
임차하 IT:YEOI
임하 IT:YEOI
이만하 IT:YEOI
이민하 IT:YEOI
입
입각하 IT:YEOI
입가심하 IT:YEOI
입건되
입건하 IT:YEOI P:에_의해,입건되
입고되
입고하 IT:YEOI P:에_의해,입고되
입관되
입관하 IT:YEOI P:에_의해,입관되
입국하 IT:YEOI
입금되
입금하 IT:YEOI P:에_의해,입금되
입단하 IT:YEOI
입당하 IT:YEOI
입대하 IT:YEOI
입력되
입력하 IT:YEOI P:에_의해,입력되
입맞춤하 IT:YEOI
입문하 IT:YEOI
입법하 IT:YEOI
입법화되
입법화하 IT:YEOI P:에_의해,입법화되
입북하 IT:YEOI
입산하 IT:YEOI
입상하 IT:YEOI
입사하 IT:YEOI
입선되
입선하 IT:YEOI P:에_의해,입선되
입성하 IT:YEOI
입소하 IT:YEOI
입수되
입수하 IT:YEOI P:에_의해,입수되
입신양명하 IT:YEOI
입신출세하 IT:YEOI
입안하 IT:YEOI
입양되
입양하 IT:YEOI P:에_의해,입양되
입영하 IT:YEOI
입욕하 IT:YEOI
입원시키
입원하 IT:YEOI
입장하 IT:YEOI
입주하 IT:YEOI
입증되
입증하 IT:YEOI P:에_의해,입증되
입질하 IT:YEOI
입찰하 IT:YEOI
입학시키
입학하 IT:YEOI
입회하 IT:YEOI
입후보하 IT:YEOI
입히
이발하 IT:YEOI
이바지하 IT:YEOI
이별하 IT:YEOI
이분되
이분하 IT:YEOI P:에_의해,이분되
잇 IT:SI
잇달 IT:R
잇대
잇따르 IT:EUI
이상화되
이상화하 IT:YEOI P:에_의해,이상화되
이사하 IT:YEOI
이소사대하 IT:YEOI
이송되
이송하 IT:YEOI P:에_의해,이송되
이수하 IT:YEOI
이식되
이식하 IT:YEOI P:에_의해,이식되
이실직고하 IT:YEOI
있 N:없
잉잉거리
잉잉대
잉잉하 IT:YEOI
잉태되
잉태하 IT:YEOI P:에_의해,잉태되
이야기되
이야기하 IT:YEOI P:에_의해,이야기되
이양되
이양하 IT:YEOI P:에_의해,이양되
이어받
이어지
이완되
이완시키
이완하 IT:YEOI P:에_의해,이완되
이용당하 IT:YEOI
이용되
이용하 IT:YEOI P:에_의해,이용되 P2:에게,이용당하
이웃하 IT:YEOI
이월되
이월하 IT:YEOI P:에_의해,이월되
이임하 IT:YEOI
이입되
이입하 IT:YEOI P:에_의해,이입되
잊
잊어버리
잊히
이장하 IT:YEOI
이적되
이적하 IT:YEOI P:에_의해,이적되
이전되
이전하 IT:YEOI P:에_의해,이전되
이죽거리
이죽대
이죽이죽하 IT:YEOI
이주시키
이주하 IT:YEOI
이지러지
이착륙하 IT:YEOI
이체하 IT:YEOI
이탈되
이탈하 IT:YEOI P:에_의해,이탈되
이탓저탓하 IT:YEOI
이해되
이해시키
이행되
이행하 IT:YEOI P:에_의해,이행되
이해하 IT:YEOI P:에_의해,이해되
이혼하 IT:YEOI
자
작곡되
작곡하 IT:YEOI P:에_의해,작곡되
작고하 IT:YEOI
작당하 IT:YEOI
작동되
작동하 IT:YEOI P:에_의해,작동되
작렬하 IT:YEOI
작명하 IT:YEOI
작별하 IT:YEOI
작살나
작살내
작사하 IT:YEOI
작성되
작성하 IT:YEOI P:에_의해,작성되
작심하 IT:YEOI
작아지
작업하 IT:YEOI
작열하 IT:YEOI
작용되
작용시키
작용하 IT:YEOI P:에_의해,작용되
작전하 IT:YEOI
작정되
작정하 IT:YEOI P:에_의해,작정되
작파하 IT:YEOI
자각되
자각하 IT:YEOI P:에_의해,자각되
자결하 IT:YEOI
자극되
자극하 IT:YEOI P:에_의해,자극되
자급자족하 IT:YEOI
자급하 IT:YEOI
잔류하 IT:YEOI
잔소리하 IT:YEOI
잔재하 IT:YEOI
잔존하 IT:YEOI
자동화되
자동화하 IT:YEOI P:에_의해,자동화되
잘강잘강하 IT:YEOI
잘나
잘나가 IT:KEORAI
잘되
잘라먹
잘리
잘못되
잘못짚
잘못하 IT:YEOI P:에_의해,잘못되
잘살 IT:R
잘생기
잘하 IT:YEOI P:에_의해,잘되
자라
자라나
자랑삼
자랑하 IT:YEOI
자르 IT:REUI P:에게,잘리
자리매김하 IT:YEOI
자립하 IT:YEOI
자리보전하 IT:YEOI
자리하 IT:YEOI
잠그 IT:EUI
잠기
잠꼬대하 IT:YEOI
잠들 IT:R
잠복근무하 IT:YEOI
잠복하 IT:YEOI
잠수하 IT:YEOI
잠식당하 IT:YEOI
잠식되
잠식하 IT:YEOI P:에_의해,잠식되 P2:에게,잠식당하
잠입하 IT:YEOI
잠자
잠재되
잠재우
잠재하 IT:YEOI P:에_의해,잠재되
잠적하 IT:YEOI
자만하 IT:YEOI
자맥질하 IT:YEOI
자멸하 IT:YEOI
자문자답하 IT:YEOI
자문하 IT:YEOI
잡 P:에게,=히
잡담하 IT:YEOI
잡도리하 IT:YEOI
잡수
잡숫 IT:SI
잡수시
잡아가 IT:KEORAI
잡아끌 IT:R P:에게,=리
잡아끌리
잡아내
잡아넣
잡아당기
잡아들이
잡아떼
잡아뜯
잡아매
잡아먹 P:에게,=히
잡아먹히
잡아채
잡아타
잡치
잡혀가 IT:KEORAI
잡히
자백하 IT:YEOI
자부하 IT:YEOI
자빠뜨리
자빠지
자살하 IT:YEOI
자생하 IT:YEOI
자성하 IT:YEOI
자숙하 IT:YEOI
자수성가하 IT:YEOI
자수하 IT:YEOI
자습하 IT:YEOI
자시
자신하 IT:YEOI
장가가 IT:KEORAI
장가들 IT:R
장가들이
장가보내
장기화되
장기화하 IT:YEOI P:에_의해,장기화되
장난삼
장난치
장난하 IT:YEOI
장담하 IT:YEOI
장려하 IT:YEOI
장만하 IT:YEOI
장복하 IT:YEOI
장사하 IT:YEOI
장생하 IT:YEOI
장성하 IT:YEOI
장수하 IT:YEOI
장식되
장식하 IT:YEOI P:에_의해,장식되
장악되
장악하 IT:YEOI P:에_의해,장악되
장전하 IT:YEOI
장착되
장착하 IT:YEOI P:에_의해,장착되
장치되
장치하 IT:YEOI P:에_의해,장치되
자아내
자연사하 IT:YEOI
자원하 IT:YEOI
자위하 IT:YEOI
자유화되
자유화하 IT:YEOI P:에_의해,자유화되
자인하 IT:YEOI
잦
잦아들 IT:R
잦아지
자작자작하 IT:YEOI
자작하 IT:YEOI
자전하 IT:YEOI
자제하 IT:YEOI
자족하 IT:YEOI
자조하 IT:YEOI
자주성가하 IT:YEOI
자중하 IT:YEOI
자진하 IT:YEOI
자지러지
자찬하 IT:YEOI
자책하 IT:YEOI
자청하 IT:YEOI
자처하 IT:YEOI
자초하 IT:YEOI
자축하 IT:YEOI
자취하 IT:YEOI
자칫하 IT:YEOI
자칭하 IT:YEOI
자퇴하 IT:YEOI
자평하 IT:YEOI
자폭하 IT:YEOI
자포자기하 IT:YEOI
자학하 IT:YEOI
자행되
자행하 IT:YEOI P:에_의해,자행되
자해하 IT:YEOI
자화자찬하 IT:YEOI
재
재가동하 IT:YEOI
재가하 IT:YEOI
재개되
재개하 IT:YEOI P:에_의해,재개되
재건되
재건하 IT:YEOI P:에_의해,재건되
재검토되
재검토하 IT:YEOI P:에_의해,재검토되
재결합되
재결합하 IT:YEOI P:에_의해,재결합되
재계약하 IT:YEOI
재고하 IT:YEOI
재교부하 IT:YEOI
재교육하 IT:YEOI
재구성되
재구성하 IT:YEOI P:에_의해,재구성되
재기하 IT:YEOI
재끼
재단하 IT:YEOI
재론되
재론하 IT:YEOI P:에_의해,재론되
재림하 IT:YEOI
재미나
재발견되
재발견하 IT:YEOI P:에_의해,재발견되
재발되
재발하 IT:YEOI P:에_의해,재발되
재방송되
재방송하 IT:YEOI P:에_의해,재방송되
재배되
재배포하 IT:YEOI
재배하 IT:YEOI P:에_의해,재배되
재봉하 IT:YEOI
재분류되
재분류하 IT:YEOI P:에_의해,재분류되
재분배되
재분배하 IT:YEOI P:에_의해,재분배되
재생되
재생하 IT:YEOI P:에_의해,재생되
재선되
재선하 IT:YEOI P:에_의해,재선되
재수하 IT:YEOI
재심하 IT:YEOI
쟁그랑거리
쟁이
쟁쟁거리
쟁쟁대
쟁취하 IT:YEOI
쟁탈하 IT:YEOI
재연되
재연하 IT:YEOI P:에_의해,재연되
재우
재위하 IT:YEOI
재인식되
재인식하 IT:YEOI P:에_의해,재인식되
재임용되
재임용하 IT:YEOI P:에_의해,재임용되
재임하 IT:YEOI
재잘거리
재잘대
재잘재잘하 IT:YEOI
재정리되
재정립되
재정립하 IT:YEOI P:에_의해,재정립되
재정리하 IT:YEOI P:에_의해,재정리되
재정비되
재정비하 IT:YEOI P:에_의해,재정비되
재조명되
재조명하 IT:YEOI P:에_의해,재조명되
재조사되
재조사하 IT:YEOI P:에_의해,재조사되
재조정되
재조정하 IT:YEOI P:에_의해,재조정되
재조직되
재조직하 IT:YEOI P:에_의해,재조직되
재주넘
재직하 IT:YEOI
재창조하 IT:YEOI
재채기하 IT:YEOI
재청하 IT:YEOI
재촉하 IT:YEOI
재출발하 IT:YEOI
재충전하 IT:YEOI
재탕하 IT:YEOI
재판하 IT:YEOI
재편되
재편성되
재편성하 IT:YEOI P:에_의해,재편성되
재편하 IT:YEOI P:에_의해,재편되
재평가되
재평가하 IT:YEOI P:에_의해,재평가되
재학하 IT:YEOI
재해석하 IT:YEOI
재현되
재현하 IT:YEOI P:에_의해,재현되
재혼하 IT:YEOI
재확인하 IT:YEOI
재활용되
재활용하 IT:YEOI P:에_의해,재활용되
재활하 IT:YEOI
재회하 IT:YEOI
적 P:에게,=히
적금하 IT:YEOI
적대시하 IT:YEOI
적대하 IT:YEOI
적립되
적립하 IT:YEOI P:에_의해,적립되
적발되
적발하 IT:YEOI P:에_의해,적발되
적선하 IT:YEOI
적시
적시하 IT:YEOI
적어지
적용되
적용하 IT:YEOI P:에_의해,적용되
적응되
적응시키
적응하 IT:YEOI P:에_의해,적응되
적재되
적재하 IT:YEOI P:에_의해,적재되
적조하 IT:YEOI
적중되
적중하 IT:YEOI P:에_의해,적중되
적체되
적체하 IT:YEOI P:에_의해,적체되
적출되
적출하 IT:YEOI P:에_의해,적출되
적히
저격되
저격하 IT:YEOI P:에_의해,저격되
저금하 IT:YEOI
전가되
전가하 IT:YEOI P:에_의해,전가되
전개되
전개하 IT:YEOI P:에_의해,전개되
전공하 IT:YEOI
전과하 IT:YEOI
전근하 IT:YEOI
전념하 IT:YEOI
전달되
전달하 IT:YEOI P:에_의해,전달되
전담하 IT:YEOI
전도되
전도하 IT:YEOI P:에_의해,전도되
전락되
전락시키
전락하 IT:YEOI P:에_의해,전락되
전래되
전래하 IT:YEOI P:에_의해,전래되
전력투구하 IT:YEOI
전력하 IT:YEOI
전력화하 IT:YEOI
전망되
전망하 IT:YEOI P:에_의해,전망되
전멸되
전멸시키
전멸하 IT:YEOI P:에_의해,전멸되
전문화되
전문화하 IT:YEOI P:에_의해,전문화되
전복되
전복시키
전복하 IT:YEOI P:에_의해,전복되
전산화하 IT:YEOI
전사하 IT:YEOI
전속되
전속하 IT:YEOI P:에_의해,전속되
전소되
전송되
전송하 IT:YEOI P:에_의해,전송되
전소하 IT:YEOI P:에_의해,전소되
전수되
전술하 IT:YEOI
전수받
전수하 IT:YEOI P:에_의해,전수되
전승되
전승하 IT:YEOI P:에_의해,전승되
전시되
전심전력하 IT:YEOI
전시하 IT:YEOI P:에_의해,전시되
전업하 IT:YEOI
전역하 IT:YEOI
전염되
전염하 IT:YEOI P:에_의해,전염되
전용되
전용하 IT:YEOI P:에_의해,전용되
전율하 IT:YEOI
전유하 IT:YEOI
전이되
전입하 IT:YEOI
전이하 IT:YEOI P:에_의해,전이되
전쟁하 IT:YEOI
전전긍긍하 IT:YEOI
전전하 IT:YEOI
전제되
전제하 IT:YEOI P:에_의해,전제되
전직하 IT:YEOI
전진시키
전진하 IT:YEOI
전출되
전출하 IT:YEOI P:에_의해,전출되
전투하 IT:YEOI
전파되
전파하 IT:YEOI P:에_의해,전파되
전폐하 IT:YEOI
전하 IT:YEOI
전학하 IT:YEOI
전향하 IT:YEOI
전환되
전환시키
전환하 IT:YEOI P:에_의해,전환되
전화받
전화하 IT:YEOI
전횡하 IT:YEOI
전후하 IT:YEOI
절 IT:R
절감되
절감하 IT:YEOI P:에_의해,절감되
절개하 IT:YEOI
절교하 IT:YEOI
절규하 IT:YEOI
절단되
절단하 IT:YEOI P:에_의해,절단되
절뚝거리
절뚝대
절뚝이
절뚝절뚝하 IT:YEOI
절룩거리
절룩대
절룩이
절룩절룩하 IT:YEOI
절름거리
절망하 IT:YEOI
절명하 IT:YEOI
절상되
절상하 IT:YEOI P:에_의해,절상되
절약되
절약하 IT:YEOI P:에_의해,절약되
절연되
절연하 IT:YEOI P:에_의해,절연되
절이
절전하 IT:YEOI
절제되
절제하 IT:YEOI P:에_의해,절제되
절충되
절충하 IT:YEOI P:에_의해,절충되
절취하 IT:YEOI
절치부심하 IT:YEOI
절판되
절판하 IT:YEOI P:에_의해,절판되
절필하 IT:YEOI
절하 IT:YEOI
절하하 IT:YEOI
저러
저르렁저르렁하 IT:YEOI
저르렁하 IT:YEOI
저리
저리되
저리하 IT:YEOI P:에_의해,저리되
점거되
점검되
점검하 IT:YEOI P:에_의해,점검되
점거하 IT:YEOI P:에_의해,점거되
점등하 IT:YEOI
점령당하 IT:YEOI
점령되
점령하 IT:YEOI P:에_의해,점령되 P2:에게,점령당하
점멸되
점멸하 IT:YEOI P:에_의해,점멸되
점유되
점유하 IT:YEOI P:에_의해,점유되
점지하 IT:YEOI
점찍
점철되
점철하 IT:YEOI P:에_의해,점철되
점치
점치기하 IT:YEOI
점프하 IT:YEOI
점하 IT:YEOI
점화되
점화하 IT:YEOI P:에_의해,점화되
저물 IT:R
저미
접 P:에게,=히
접견하 IT:YEOI
접근되
접근하 IT:YEOI P:에_의해,접근되
접대하 IT:YEOI
접목되
접목하 IT:YEOI P:에_의해,접목되
접붙이
접선하 IT:YEOI
접속되
접속하 IT:YEOI P:에_의해,접속되
접수되
접수하 IT:YEOI P:에_의해,접수되
접어놓
접어들 IT:R
접전하 IT:YEOI
접종하 IT:YEOI
접질리
접착되
접착하 IT:YEOI P:에_의해,접착되
접촉되
접촉하 IT:YEOI P:에_의해,접촉되
접하 IT:YEOI
접합되
접합하 IT:YEOI P:에_의해,접합되
접히
저버리
젓 IT:SI
저술되
저술하 IT:YEOI P:에_의해,저술되
저수하 IT:YEOI
정년퇴직하 IT:YEOI
정당화되
정당화하 IT:YEOI P:에_의해,정당화되
정독하 IT:YEOI
정돈되
정돈하 IT:YEOI P:에_의해,정돈되
정들 IT:R
정들이
정떨어지
정렬되
정렬하 IT:YEOI P:에_의해,정렬되
정례화하 IT:YEOI
정리되
정립되
정립하 IT:YEOI P:에_의해,정립되
정리하 IT:YEOI P:에_의해,정리되
정면충돌하 IT:YEOI
정미하 IT:YEOI
정박하 IT:YEOI
정반대되
정벌하 IT:YEOI
정복당하 IT:YEOI
정복되
정복하 IT:YEOI P:에_의해,정복되 P2:에게,정복당하
정붙이
정비되
정비례되
정비례하 IT:YEOI P:에_의해,정비례되
정비하 IT:YEOI P:에_의해,정비되
정산되
정산하 IT:YEOI P:에_의해,정산되
정상화되
정상화하 IT:YEOI P:에_의해,정상화되
정색하 IT:YEOI
정의되
정의하 IT:YEOI P:에_의해,정의되
정장하 IT:YEOI
정전되
정정하 IT:YEOI
정제되
정제하 IT:YEOI P:에_의해,정제되
정좌하 IT:YEOI
정죄하 IT:YEOI
정진하 IT:YEOI
정지되
정지시키
정지하 IT:YEOI P:에_의해,정지되
정착되
정착시키
정착하 IT:YEOI P:에_의해,정착되
정찰하 IT:YEOI
정차하 IT:YEOI
정체되
정체하 IT:YEOI P:에_의해,정체되
정치하 IT:YEOI
정통하 IT:YEOI
정하 IT:YEOI
정형화되
정혼하 IT:YEOI
정화되
정화시키
정화하 IT:YEOI P:에_의해,정화되
저울질하 IT:YEOI
젖
젖히
저장되
저장하 IT:YEOI P:에_의해,저장되
저주하 IT:YEOI
저지당하 IT:YEOI
저지되
저지르 IT:REUI
저지하 IT:YEOI P:에_의해,저지되 P2:에게,저지당하
저촉되
저촉하 IT:YEOI P:에_의해,저촉되
저축되
저축하 IT:YEOI P:에_의해,저축되
저하되
저하시키
저항하 IT:YEOI
저하하 IT:YEOI P:에_의해,저하되
저해되
저해하 IT:YEOI P:에_의해,저해되
제거되
제거하 IT:YEOI P:에_의해,제거되
제고되
제공되
제공받
제공하 IT:YEOI P:에_의해,제공되
제고하 IT:YEOI P:에_의해,제고되
제기되
제기하 IT:YEOI P:에_의해,제기되
제대하 IT:YEOI
제도하 IT:YEOI
제도화되
제도화하 IT:YEOI P:에_의해,제도화되
제련하 IT:YEOI
제명되
제명하 IT:YEOI P:에_의해,제명되
제본되
제본하 IT:YEOI P:에_의해,제본되
제보하 IT:YEOI
제사하 IT:YEOI
제소되
제소하 IT:YEOI P:에_의해,제소되
제시되
제시하 IT:YEOI P:에_의해,제시되
제안되
제안하 IT:YEOI P:에_의해,제안되
제압되
제압하 IT:YEOI P:에_의해,제압되
제약되
제약하 IT:YEOI P:에_의해,제약되
제언하 IT:YEOI
제어되
제어하 IT:YEOI P:에_의해,제어되
제외되
제외하 IT:YEOI P:에_의해,제외되
제의되
제의하 IT:YEOI P:에_의해,제의되
제일가 IT:KEORAI
제작되
제작하 IT:YEOI P:에_의해,제작되
제자하 IT:YEOI
제재하 IT:YEOI
제적되
제적하 IT:YEOI P:에_의해,제적되
제정되
제정하 IT:YEOI P:에_의해,제정되
제조되
제조하 IT:YEOI P:에_의해,제조되
제지하 IT:YEOI
제창하 IT:YEOI
제청하 IT:YEOI
제초하 IT:YEOI
제출되
제출받
제출하 IT:YEOI P:에_의해,제출되
제치
제패하 IT:YEOI
제하 IT:YEOI
제한되
제한하 IT:YEOI P:에_의해,제한되
제휴하 IT:YEOI
족치
조각나
조각내
조각되
조각하 IT:YEOI P:에_의해,조각되
조감하 IT:YEOI
조공하 IT:YEOI
존경하 IT:YEOI
존대하 IT:YEOI
존립하 IT:YEOI
존속되
존속시키
존속하 IT:YEOI P:에_의해,존속되
존재하 IT:YEOI
존중되
존중하 IT:YEOI P:에_의해,존중되
존칭하 IT:YEOI
조난당하 IT:YEOI
조난되
조난하 IT:YEOI P:에_의해,조난되 P2:에게,조난당하
조달되
조달하 IT:YEOI P:에_의해,조달되
졸 IT:R
졸도하 IT:YEOI
졸라매
졸리
졸아들 IT:R
졸아붙
졸업시키
졸업하 IT:YEOI
졸이
조락하 IT:YEOI
조러
조력하 IT:YEOI
조련하 IT:YEOI
조롱하 IT:YEOI
조로하 IT:YEOI
조르 IT:REUI
조리
조리되
조립되
조립하 IT:YEOI P:에_의해,조립되
조리하 IT:YEOI P:에_의해,조리되
좀먹
조망하 IT:YEOI
조명되
조명하 IT:YEOI P:에_의해,조명되
조문하 IT:YEOI
좁히
조바심치
조바심하 IT:YEOI
조산하 IT:YEOI
조사되
조사하 IT:YEOI P:에_의해,조사되
조성되
조성하 IT:YEOI P:에_의해,조성되
조소하 IT:YEOI
조신하 IT:YEOI
조실부모하 IT:YEOI
조심조심하 IT:YEOI
조심하 IT:YEOI
종강하 IT:YEOI
종결되
종결짓 IT:SI
종결하 IT:YEOI P:에_의해,종결되
종군하 IT:YEOI
종노릇하 IT:YEOI
종단하 IT:YEOI
종료되
종료하 IT:YEOI P:에_의해,종료되
종살이하 IT:YEOI
종사하 IT:YEOI
종속되
종속시키
종속하 IT:YEOI P:에_의해,종속되
종식되
종식시키
종식하 IT:YEOI P:에_의해,종식되
종알거리
종알대
종알종알하 IT:YEOI
종영되
종영하 IT:YEOI P:에_의해,종영되
종용하 IT:YEOI
종잡
종전되
종전하 IT:YEOI P:에_의해,종전되
종합되
종합하 IT:YEOI P:에_의해,종합되
종횡무진하 IT:YEOI
조아리
조언하 IT:YEOI
조여들 IT:R
조우하 IT:YEOI
조율되
조율하 IT:YEOI P:에_의해,조율되
조응되
조응하 IT:YEOI P:에_의해,조응되
조이
조인되
조인하 IT:YEOI P:에_의해,조인되
조작되
조작하 IT:YEOI P:에_의해,조작되
조잘거리
조잘대
조잘조잘하 IT:YEOI
조장되
조장하 IT:YEOI P:에_의해,조장되
조절되
조절하 IT:YEOI P:에_의해,조절되
조정되
조정하 IT:YEOI P:에_의해,조정되
조제하 IT:YEOI
조종당하 IT:YEOI
조종되
조종하 IT:YEOI P:에_의해,조종되 P2:에게,조종당하
조준하 IT:YEOI
조지
조직되
조직하 IT:YEOI P:에_의해,조직되
조직화되
조직화하 IT:YEOI P:에_의해,조직화되
좇
조처되
조처하 IT:YEOI P:에_의해,조처되
조치하 IT:YEOI
조퇴하 IT:YEOI
조판하 IT:YEOI
좋아하 IT:YEOI
조합되
조합하 IT:YEOI P:에_의해,조합되
조혼하 IT:YEOI
조화되
조화시키
조화하 IT:YEOI P:에_의해,조화되
조회하 IT:YEOI
좌선하 IT:YEOI
좌시하 IT:YEOI
좌우되
좌우하 IT:YEOI P:에_의해,좌우되
좌절되
좌절시키
좌절하 IT:YEOI P:에_의해,좌절되
좌정하 IT:YEOI
좌지우지되
좌지우지하 IT:YEOI P:에_의해,좌지우지되
좌천되
좌천하 IT:YEOI P:에_의해,좌천되
좌초되
좌초하 IT:YEOI P:에_의해,좌초되
좌회전하 IT:YEOI
죄
죄받
죄악시되
죄악시하 IT:YEOI P:에_의해,죄악시되
죄어들 IT:R
죄짓 IT:SI
주 P:에_의해,주어지 P2:에게서,받
죽
죽어나
죽어지내
죽여주
죽이
죽치
주거하 IT:YEOI
주경야독하 IT:YEOI
주고받
주관되
주관하 IT:YEOI P:에_의해,주관되
주관화하 IT:YEOI
준거하 IT:YEOI
준공되
준공하 IT:YEOI P:에_의해,준공되
준비되
준비시키
준비하 IT:YEOI P:에_의해,준비되
준설하 IT:YEOI
준수되
준수하 IT:YEOI P:에_의해,준수되
준용되
준용하 IT:YEOI P:에_의해,준용되
준우승하 IT:YEOI
준하 IT:YEOI
주동하 IT:YEOI
주도하 IT:YEOI
주되
주둔하 IT:YEOI
줄 IT:R
줄달 IT:R
줄달음치
줄어들 IT:R
줄이 P:에_의해,줄어들
줄잡
줄짓 IT:SI
줄행랑치
주력하 IT:YEOI
주례하 IT:YEOI
주름잡
주름지
주리
주먹다짐하 IT:YEOI
주먹질하 IT:YEOI
주목되
주목하 IT:YEOI P:에_의해,주목되
주문하 IT:YEOI
주물럭거리
주물럭대
주물럭주물럭하 IT:YEOI
주무르 IT:REUI
주무시
줍 IT:BI
주산하 IT:YEOI
주사하 IT:YEOI
주선되
주선하 IT:YEOI P:에_의해,주선되
주시하 IT:YEOI
중개하 IT:YEOI
중건되
중건하 IT:YEOI P:에_의해,중건되
중계되
중계방송되
중계방송하 IT:YEOI P:에_의해,중계방송되
중계하 IT:YEOI P:에_의해,중계되
중과하 IT:YEOI
중단되
중단하 IT:YEOI P:에_의해,중단되
중독되
중매하 IT:YEOI
중무장하 IT:YEOI
중복되
중복하 IT:YEOI P:에_의해,중복되
중수되
중수하 IT:YEOI P:에_의해,중수되
중신하 IT:YEOI
중시되
중심되
중심하 IT:YEOI P:에_의해,중심되
중시하 IT:YEOI P:에_의해,중시되
중언부언하 IT:YEOI
중얼거리
중얼대
중얼중얼하 IT:YEOI
중요시되
중요시하 IT:YEOI P:에_의해,중요시되
중용되
중용하 IT:YEOI P:에_의해,중용되
중임되
중임하 IT:YEOI P:에_의해,중임되
중재되
중재하 IT:YEOI P:에_의해,중재되
중지되
중징계하 IT:YEOI
중지하 IT:YEOI P:에_의해,중지되
중창하 IT:YEOI
중첩되
중첩하 IT:YEOI P:에_의해,중첩되
중탕하 IT:YEOI
중퇴하 IT:YEOI
중화되
중화시키
중화하 IT:YEOI P:에_의해,중화되
주억거리
주어지
주연하 IT:YEOI
주워대
주워듣 IT:DI
주워섬기
주유하 IT:YEOI
주의하 IT:YEOI
주입되
주입시키
주입하 IT:YEOI P:에_의해,주입되
주장되
주장하 IT:YEOI P:에_의해,주장되
주재하 IT:YEOI
주전부리하 IT:YEOI
주저되
주절거리
주절대
주절주절하 IT:YEOI
주정하 IT:YEOI
주저앉
주저앉히
주저주저하 IT:YEOI
주저하 IT:YEOI P:에_의해,주저되
주지되
주지시키
주지하 IT:YEOI P:에_의해,주지되
주창되
주창하 IT:YEOI P:에_의해,주창되
주차하 IT:YEOI
주체하 IT:YEOI
주최하 IT:YEOI
주춤거리
주춤대
주춤주춤하 IT:YEOI
주춤하 IT:YEOI
주파하 IT:YEOI
주행하 IT:YEOI
주해하 IT:YEOI
주효하 IT:YEOI
쥐
쥐어뜯 P:에게,=기
쥐어뜯기
쥐어박
쥐어지르 IT:REUI
쥐어짜
즉결되
즉결하 IT:YEOI P:에_의해,즉결되
즉답하 IT:YEOI
즉사하 IT:YEOI
즉위하 IT:YEOI
즐거워하 IT:YEOI
즐기
증가되
증감되
증감하 IT:YEOI P:에_의해,증감되
증가시키
증강되
증강하 IT:YEOI P:에_의해,증강되
증가하 IT:YEOI P:에_의해,증가되
증대되
증대하 IT:YEOI P:에_의해,증대되
증류하 IT:YEOI
증명되
증명하 IT:YEOI P:에_의해,증명되
증발되
증발시키
증발하 IT:YEOI P:에_의해,증발되
증빙되
증빙하 IT:YEOI P:에_의해,증빙되
증산되
증산하 IT:YEOI P:에_의해,증산되
증설되
증설하 IT:YEOI P:에_의해,증설되
증식되
증식하 IT:YEOI P:에_의해,증식되
증액되
증액하 IT:YEOI P:에_의해,증액되
증언하 IT:YEOI
증여되
증여하 IT:YEOI P:에_의해,증여되
증오하 IT:YEOI
증원되
증원하 IT:YEOI P:에_의해,증원되
증자되
증자하 IT:YEOI P:에_의해,증자되
증정되
증정하 IT:YEOI P:에_의해,증정되
증진되
증진하 IT:YEOI P:에_의해,증진되
증축되
증축하 IT:YEOI P:에_의해,증축되
증편되
증편하 IT:YEOI P:에_의해,증편되
증폭되
증폭하 IT:YEOI P:에_의해,증폭되
즈음하 IT:YEOI
지
직감되
직감하 IT:YEOI P:에_의해,직감되
직거래되
직거래하 IT:YEOI P:에_의해,직거래되
직결되
직결시키
직결하 IT:YEOI P:에_의해,직결되
직관하 IT:YEOI
직립하 IT:YEOI
직면하 IT:YEOI
직배하 IT:YEOI
직선하 IT:YEOI
직속되
직속하 IT:YEOI P:에_의해,직속되
직송되
직송하 IT:YEOI P:에_의해,직송되
직수입되
직수입하 IT:YEOI P:에_의해,직수입되
직시하 IT:YEOI
직언하 IT:YEOI
직역하 IT:YEOI
직영하 IT:YEOI
직조하 IT:YEOI
직진하 IT:YEOI
직통하 IT:YEOI
직판되
직판하 IT:YEOI P:에_의해,직판되
직행하 IT:YEOI
지각되
지각하 IT:YEOI P:에_의해,지각되
지근거리
지근대
지근지근하 IT:YEOI
지글거리
지글지글하 IT:YEOI
지급되
지급하 IT:YEOI P:에_의해,지급되
지껄이
지끈거리
지끈대
지끈지끈하 IT:YEOI
진격하 IT:YEOI
진군하 IT:YEOI
진급되
진급하 IT:YEOI P:에_의해,진급되
진노하 IT:YEOI
진단되
진단하 IT:YEOI P:에_의해,진단되
진동되
진동시키
진동하 IT:YEOI P:에_의해,진동되
진두지휘하 IT:YEOI
진득거리
진득대
진력하 IT:YEOI
진료하 IT:YEOI
진맥하 IT:YEOI
진보되
진보하 IT:YEOI P:에_의해,진보되
진상하 IT:YEOI
진술되
진술하 IT:YEOI P:에_의해,진술되
진압되
진압하 IT:YEOI P:에_의해,진압되
진언하 IT:YEOI
진열되
진열하 IT:YEOI P:에_의해,진열되
진일보하 IT:YEOI
진입하 IT:YEOI
진작하 IT:YEOI
진전되
진전시키
진전하 IT:YEOI P:에_의해,진전되
진정되
진정시키
진정하 IT:YEOI P:에_의해,진정되
진주하 IT:YEOI
진찰하 IT:YEOI
진척되
진척하 IT:YEOI P:에_의해,진척되
진출시키
진출하 IT:YEOI
진학하 IT:YEOI
진행되
진행하 IT:YEOI P:에_의해,진행되
진화되
진화하 IT:YEOI P:에_의해,진화되
진흥하 IT:YEOI
지나
지나가 IT:KEORAI
지나다니
지나오 IT:NEORAI
지나치
지내
지능화되
지능화하 IT:YEOI P:에_의해,지능화되
지니
지도되
지도하 IT:YEOI P:에_의해,지도되
질겁하 IT:YEOI
질겅거리
질겅대
질겅이
질금거리
질금대
질금질금하 IT:YEOI
질금하 IT:YEOI
질러가 IT:KEORAI
질리
짊
짊어지
질문하 IT:YEOI
질벅거리
질벅대
질벅질벅하 IT:YEOI
질색하 IT:YEOI
질식되
질식시키
질식하 IT:YEOI P:에_의해,질식되
질시하 IT:YEOI
질의하 IT:YEOI
질주하 IT:YEOI
질책하 IT:YEOI
질척거리
질척대
질척이
질척질척하 IT:YEOI
질타하 IT:YEOI
질투하 IT:YEOI
질퍽거리
질퍽대
질퍽질퍽하 IT:YEOI
질퍼덕거리
질퍼덕대
질퍼덕질퍼덕하 IT:YEOI
지랄하 IT:YEOI
지레짐작하 IT:YEOI
지령하 IT:YEOI
지르 IT:REUI
지리
지리멸렬되
지리멸렬하 IT:YEOI P:에_의해,지리멸렬되
짐작되
짐작하 IT:YEOI P:에_의해,짐작되
지망하 IT:YEOI
지명되
지명하 IT:YEOI P:에_의해,지명되
지목되
지목하 IT:YEOI P:에_의해,지목되
집 P:에게,=히
집결되
집결시키
집결하 IT:YEOI P:에_의해,집결되
집계되
집계하 IT:YEOI P:에_의해,집계되
집권하 IT:YEOI
집대성되
집대성하 IT:YEOI P:에_의해,집대성되
집도하 IT:YEOI
집무하 IT:YEOI
집산하 IT:YEOI
집성되
집성하 IT:YEOI P:에_의해,집성되
집수리하 IT:YEOI
집약되
집약하 IT:YEOI P:에_의해,집약되
집어내
집어넣
집어던지
집어먹
집어삼키
집어치우
집적거리
집적대
집적되
집적이
집적집적하 IT:YEOI
집적하 IT:YEOI P:에_의해,집적되
집전하 IT:YEOI
집중되
집중시키
집중하 IT:YEOI P:에_의해,집중되
집착하 IT:YEOI
집필하 IT:YEOI
집합시키
집합하 IT:YEOI
집하하 IT:YEOI
집행되
집행하 IT:YEOI P:에_의해,집행되
집히
지배당하 IT:YEOI
지배되
지배하 IT:YEOI P:에_의해,지배되 P2:에게,지배당하
지분거리
지분대
지분지분하 IT:YEOI
지불되
지불하 IT:YEOI P:에_의해,지불되
짓 IT:SI
짓눌리
짓누르 IT:REUI P:에게,짓눌리
짓무르 IT:REUI
짓뭉개
짓밟 P:에게,=히
짓밟히
짓씹
짓이기
짓찧
지새우
지속되
지속시키
지속하 IT:YEOI P:에_의해,지속되
지시되
지시하 IT:YEOI P:에_의해,지시되
징계하 IT:YEOI
징발되
징발하 IT:YEOI P:에_의해,징발되
징벌하 IT:YEOI
징병하 IT:YEOI
징세하 IT:YEOI
징수되
징수하 IT:YEOI P:에_의해,징수되
징역살이하 IT:YEOI
징용되
징용하 IT:YEOI P:에_의해,징용되
징집되
징집하 IT:YEOI P:에_의해,징집되
징징거리
징징대
징징하 IT:YEOI
지압하 IT:YEOI
지양시키
지양하 IT:YEOI
지어내
지어먹
지연되
지연하 IT:YEOI P:에_의해,지연되
지우
지원되
지원하 IT:YEOI P:에_의해,지원되
짖
지적되
지적하 IT:YEOI P:에_의해,지적되
지저귀
지정되
지정하 IT:YEOI P:에_의해,지정되
지지
지지부진하 IT:YEOI
지지하 IT:YEOI
지참하 IT:YEOI
지청구하 IT:YEOI
지체되
지체하 IT:YEOI P:에_의해,지체되
지출되
지출하 IT:YEOI P:에_의해,지출되
지치
지칭되
지칭하 IT:YEOI P:에_의해,지칭되
지켜보
지키
지탄하 IT:YEOI
지탱되
지탱시키
지탱하 IT:YEOI P:에_의해,지탱되
짚 P:에게,=이
짚이
지피
지향하 IT:YEOI
지혈되
지혈하 IT:YEOI P:에_의해,지혈되
지휘하 IT:YEOI
짜 P:에게,=이
짝사랑하 IT:YEOI
짝짓 IT:SI
짝하 IT:YEOI
짜개
짜깁기하 IT:YEOI
짜내
짤랑거리
짤랑대
짤랑이
짤랑짤랑하 IT:YEOI
짤랑하 IT:YEOI
짧아지
짭짭거리
짭짭대
짭짭하 IT:YEOI
짜이
째
짹짹거리
짹짹대
짹짹하 IT:YEOI
째려보
째리
쨍그랑거리
쨍그랑대
쨍그랑쨍그랑하 IT:YEOI
쨍그랑하 IT:YEOI
쨍하 IT:YEOI
째지
쩍쩍거리
쩍쩍대
쩍쩍하 IT:YEOI
쩔뚝거리
쩔뚝대
쩔뚝이
쩔뚝쩔뚝하 IT:YEOI
쩔쩔매
쩝쩝거리
쩝쩝대
쩝쩝하 IT:YEOI
쩡쩡거리
쩡쩡대
쩡쩡하 IT:YEOI
쪼 P:에게,=이
쪽팔리
쪼개
쪼개어지
쪼개지
쪼그라들 IT:R
쪼그라지
쪼그리
쪼들리
쪼르륵거리
쪼르륵대
쪼르륵쪼르륵하 IT:YEOI
쪼르륵하 IT:YEOI
쫑그리
쫑긋거리
쫑긋대
쫑긋쫑긋하 IT:YEOI
쫑긋하 IT:YEOI
쫑알거리
쫑알대
쫑알쫑알하 IT:YEOI
쪼이
쫓 P:에게,=기
쫓겨나
쫓기
쫓아가 IT:KEORAI
쫓아내
쫓아다니
쫓아오 IT:NEORAI
쬐
쭈그러들 IT:R
쭈그러지
쭈그리
쭈뼛거리
쭈뼛대
쭈뼛쭈뼛하 IT:YEOI
쭈뼛하 IT:YEOI
쯧쯧거리
쯧쯧대
찌
찍 P:에게,=히
찍히
찌그러뜨리
찌그러지
찌그리
찐득거리
찐득대
찐득찐득하 IT:YEOI
찌들 IT:R
찔끔거리
찔끔대
찔끔찔끔하 IT:YEOI
찔끔하 IT:YEOI
찔리
찌르 IT:REUI P:에게,찔리
찜질하 IT:YEOI
찜하 IT:YEOI
찝쩍거리
찝쩍대
찝쩍이
찝쩍찝쩍하 IT:YEOI
찌부러지
찡그리
찡긋거리
찡긋대
찡긋찡긋하 IT:YEOI
찡긋하 IT:YEOI
찡얼대
찡하 IT:YEOI
찌우
찢 P:에게,=기
찢기
찢어발기
찢어지
찌푸리
찧
차 P:에게,=이
착각되
착각하 IT:YEOI P:에_의해,착각되
착공되
착공하 IT:YEOI P:에_의해,착공되
착륙하 IT:YEOI
착복하 IT:YEOI
착상되
착상하 IT:YEOI P:에_의해,착상되
착색되
착색하 IT:YEOI P:에_의해,착색되
착석하 IT:YEOI
착수되
착수하 IT:YEOI P:에_의해,착수되
착안되
착안하 IT:YEOI P:에_의해,착안되
착용되
착용하 IT:YEOI P:에_의해,착용되
착지하 IT:YEOI
착취당하 IT:YEOI
착취되
착취하 IT:YEOI P:에_의해,착취되 P2:에게,착취당하
차감하 IT:YEOI
찬동하 IT:YEOI
찬미하 IT:YEOI
찬성하 IT:YEOI
찬송하 IT:YEOI
찬양되
찬양하 IT:YEOI P:에_의해,찬양되
찬조하 IT:YEOI
찬탄하 IT:YEOI
찬탈하 IT:YEOI
차단당하 IT:YEOI
차단되
차단하 IT:YEOI P:에_의해,차단되 P2:에게,차단당하
찰그랑거리
찰그랑대
찰그랑찰그랑하 IT:YEOI
찰그랑하 IT:YEOI
찰랑거리
찰랑대
찰랑이
찰랑찰랑하 IT:YEOI
찰랑하 IT:YEOI
찰싹거리
찰싹대
찰싹이
찰싹찰싹하 IT:YEOI
찰싹하 IT:YEOI
차려입
차리
참
참가시키
참가하 IT:YEOI
참견하 IT:YEOI
참고되
참고하 IT:YEOI P:에_의해,참고되
참관하 IT:YEOI
참다못하 IT:YEOI
참배하 IT:YEOI
참석시키
참석하 IT:YEOI
참선하 IT:YEOI
참여시키
참여하 IT:YEOI
참작되
참작하 IT:YEOI P:에_의해,참작되
참전하 IT:YEOI
참조되
참조하 IT:YEOI P:에_의해,참조되
참패하 IT:YEOI
참회하 IT:YEOI
차별하 IT:YEOI
차별화되
차별화하 IT:YEOI P:에_의해,차별화되
창간되
창간하 IT:YEOI P:에_의해,창간되
창건되
창건하 IT:YEOI P:에_의해,창건되
창궐하 IT:YEOI
창단되
창단하 IT:YEOI P:에_의해,창단되
창달하 IT:YEOI
창당하 IT:YEOI
창립되
창립하 IT:YEOI P:에_의해,창립되
창설되
창설하 IT:YEOI P:에_의해,창설되
창시되
창시하 IT:YEOI P:에_의해,창시되
창안되
창안하 IT:YEOI P:에_의해,창안되
창업하 IT:YEOI
창작되
창작하 IT:YEOI P:에_의해,창작되
창제되
창제하 IT:YEOI P:에_의해,창제되
창조되
창조하 IT:YEOI P:에_의해,창조되
창출되
창출하 IT:YEOI P:에_의해,창출되
차올리
차오르 IT:EUI
차용되
차용하 IT:YEOI P:에_의해,차용되
차이
차입하 IT:YEOI
찾
찾아가 IT:KEORAI
찾아내
찾아다니
찾아들 IT:R
찾아보
찾아뵈
찾아뵙
찾아오 IT:NEORAI
차지하 IT:YEOI
차출되
차출하 IT:YEOI P:에_의해,차출되
차치하 IT:YEOI
차폐하 IT:YEOI
채
책동하 IT:YEOI
책망하 IT:YEOI
책임지
책정되
책정하 IT:YEOI P:에_의해,책정되
책하 IT:YEOI
채광하 IT:YEOI
채굴되
채굴하 IT:YEOI P:에_의해,채굴되
채근하 IT:YEOI
채록하 IT:YEOI
채비하 IT:YEOI
채색되
채색하 IT:YEOI P:에_의해,채색되
챙기
채용되
채용하 IT:YEOI P:에_의해,채용되
채우
채점되
채점하 IT:YEOI P:에_의해,채점되
채집되
채집하 IT:YEOI P:에_의해,채집되
채찍질하 IT:YEOI
채취되
채취하 IT:YEOI P:에_의해,채취되
채택되
채택하 IT:YEOI P:에_의해,채택되
채팅하 IT:YEOI
척결하 IT:YEOI
척하 IT:YEOI
천거하 IT:YEOI
천대하 IT:YEOI
천명되
천명하 IT:YEOI P:에_의해,천명되
천시되
천시하 IT:YEOI P:에_의해,천시되
천착하 IT:YEOI
처넣
처단되
처단하 IT:YEOI P:에_의해,처단되
처담
철거되
철거하 IT:YEOI P:에_의해,철거되
철들 IT:R
철렁거리
철렁대
철렁이
철렁철렁하 IT:YEOI
철렁하 IT:YEOI
철모르 IT:REUI
철벅거리
철벅대
철벅이
철벅철벅하 IT:YEOI
철벅하 IT:YEOI
철버덕거리
철버덕대
철버덕철버덕하 IT:YEOI
철버덕하 IT:YEOI
철수되
철수시키
철수하 IT:YEOI P:에_의해,철수되
철썩거리
철썩대
철썩이
철썩철썩하 IT:YEOI
철야하 IT:YEOI
철폐되
철폐하 IT:YEOI P:에_의해,철폐되
철하 IT:YEOI
철회되
철회하 IT:YEOI P:에_의해,철회되
처리되
처리하 IT:YEOI P:에_의해,처리되
첨가되
첨가하 IT:YEOI P:에_의해,첨가되
첨벙거리
첨벙대
첨벙이
첨벙첨벙하 IT:YEOI
첨벙하 IT:YEOI
첨부되
첨부하 IT:YEOI P:에_의해,첨부되
첨삭되
첨삭하 IT:YEOI P:에_의해,첨삭되
첨예화되
첨예화하 IT:YEOI P:에_의해,첨예화되
처먹
처박 P:에게,=히
처박히
처방하 IT:YEOI
처벌되
처벌하 IT:YEOI P:에_의해,처벌되
처분하 IT:YEOI
첫째가 IT:KEORAI
처신하 IT:YEOI
청구되
청구하 IT:YEOI P:에_의해,청구되
청부하 IT:YEOI
청산되
청산하 IT:YEOI P:에_의해,청산되
청소되
청소하 IT:YEOI P:에_의해,청소되
청약하 IT:YEOI
청원하 IT:YEOI
청취하 IT:YEOI
청탁하 IT:YEOI
청하 IT:YEOI
청혼하 IT:YEOI
처지
처치되
처치하 IT:YEOI P:에_의해,처치되
처하 IT:YEOI
처형당하 IT:YEOI
처형되
처형하 IT:YEOI P:에_의해,처형되 P2:에게,처형당하
체감하 IT:YEOI
체결되
체결하 IT:YEOI P:에_의해,체결되
체계화되
체계화하 IT:YEOI P:에_의해,체계화되
체납하 IT:YEOI
체념하 IT:YEOI
체득되
체득하 IT:YEOI P:에_의해,체득되
체류하 IT:YEOI
체벌하 IT:YEOI
체불되
체불하 IT:YEOI P:에_의해,체불되
체재하 IT:YEOI
체조하 IT:YEOI
체크되
체크하 IT:YEOI P:에_의해,체크되
체포당하 IT:YEOI
체포되
체포하 IT:YEOI P:에_의해,체포되 P2:에게,체포당하
체하 IT:YEOI
체험하 IT:YEOI
쳐내
쳐다보
쳐들 IT:R
쳐들어가 IT:KEORAI
쳐들어오 IT:NEORAI
쳐부수
쳐올리
쳐주
촉구하 IT:YEOI
촉망되
촉망하 IT:YEOI P:에_의해,촉망되
촉발되
촉발하 IT:YEOI P:에_의해,촉발되
촉진되
촉진하 IT:YEOI P:에_의해,촉진되
촉탁되
촉탁하 IT:YEOI P:에_의해,촉탁되
초과되
초과하 IT:YEOI P:에_의해,초과되
초기화되
초기화하 IT:YEOI P:에_의해,초기화되
초대되
초대하 IT:YEOI P:에_의해,초대되
촐랑거리
촐랑대
촐랑이
촐랑촐랑하 IT:YEOI
초래되
초래하 IT:YEOI P:에_의해,초래되
초빙되
초빙하 IT:YEOI P:에_의해,초빙되
총공격하 IT:YEOI
총괄하 IT:YEOI
총동원되
총동원하 IT:YEOI P:에_의해,총동원되
총망라되
총망라하 IT:YEOI P:에_의해,총망라되
총살당하 IT:YEOI
총살되
총살하 IT:YEOI P:에_의해,총살되 P2:에게,총살당하
총애하 IT:YEOI
총집결하 IT:YEOI
총총거리
총총대
총출동하 IT:YEOI
총칭하 IT:YEOI
초월하 IT:YEOI
초지일관하 IT:YEOI
초청되
초청하 IT:YEOI P:에_의해,초청되
초탈하 IT:YEOI
초토화되
초토화하 IT:YEOI P:에_의해,초토화되
촬영되
촬영하 IT:YEOI P:에_의해,촬영되
최대화되
최대화하 IT:YEOI P:에_의해,최대화되
최소화되
최소화하 IT:YEOI P:에_의해,최소화되
최적화되
추
축구하 IT:YEOI
축나
축내
축복하 IT:YEOI
축소되
축소하 IT:YEOI P:에_의해,축소되
축약되
축약하 IT:YEOI P:에_의해,축약되
축원하 IT:YEOI
축이
축재하 IT:YEOI
축적되
축적하 IT:YEOI P:에_의해,축적되
축조되
축조하 IT:YEOI P:에_의해,축조되
축출되
축출하 IT:YEOI P:에_의해,축출되
축하하 IT:YEOI
추가되
추가하 IT:YEOI P:에_의해,추가되
추개되
추격하 IT:YEOI
추궁되
추궁하 IT:YEOI P:에_의해,추궁되
추구하 IT:YEOI
추근거리
추념하 IT:YEOI
추대되
추대하 IT:YEOI P:에_의해,추대되
추돌하 IT:YEOI
출간되
출간하 IT:YEOI P:에_의해,출간되
출감되
출감하 IT:YEOI P:에_의해,출감되
출가시키
출강하 IT:YEOI
출가하 IT:YEOI
출격하 IT:YEOI
출고되
출고하 IT:YEOI P:에_의해,출고되
출국하 IT:YEOI
출근하 IT:YEOI
출금하 IT:YEOI
출납하 IT:YEOI
출동시키
출동하 IT:YEOI
출두시키
출두하 IT:YEOI
출렁거리
출렁이
출렁출렁하 IT:YEOI
출렁하 IT:YEOI
출력하 IT:YEOI
출루하 IT:YEOI
출마하 IT:YEOI
출몰하 IT:YEOI
출발되
출발시키
출발하 IT:YEOI P:에_의해,출발되
출범되
출범시키
출범하 IT:YEOI P:에_의해,출범되
출병하 IT:YEOI
출산하 IT:YEOI
출상하 IT:YEOI
출생되
출생하 IT:YEOI P:에_의해,출생되
출석하 IT:YEOI
출세하 IT:YEOI
출소되
출소하 IT:YEOI P:에_의해,출소되
출시되
출시하 IT:YEOI P:에_의해,출시되
출어하 IT:YEOI
출연하 IT:YEOI
출옥되
출옥하 IT:YEOI P:에_의해,출옥되
출원되
출원하 IT:YEOI P:에_의해,출원되
출입하 IT:YEOI
출자되
출장하 IT:YEOI
출자하 IT:YEOI P:에_의해,출자되
출전시키
출전하 IT:YEOI
출정하 IT:YEOI
출제되
출제하 IT:YEOI P:에_의해,출제되
출타하 IT:YEOI
출토되
출토하 IT:YEOI P:에_의해,출토되
출퇴근하 IT:YEOI
출판되
출판하 IT:YEOI P:에_의해,출판되
출품되
출품하 IT:YEOI P:에_의해,출품되
출하되
출항하 IT:YEOI
출하하 IT:YEOI P:에_의해,출하되
출행하 IT:YEOI
출현시키
출현하 IT:YEOI
출혈되
출혈하 IT:YEOI P:에_의해,출혈되
추락되
추락하 IT:YEOI P:에_의해,추락되
추렴하 IT:YEOI
추론하 IT:YEOI
추리
추리하 IT:YEOI
춤추
추모하 IT:YEOI
추방당하 IT:YEOI
추방되
추방하 IT:YEOI P:에_의해,추방되 P2:에게,추방당하
추산되
추산하 IT:YEOI P:에_의해,추산되
추상화되
추상화하 IT:YEOI P:에_의해,추상화되
추수하 IT:YEOI
추스르 IT:REUI
충고하 IT:YEOI
충당되
충당하 IT:YEOI P:에_의해,충당되
충돌되
충돌하 IT:YEOI P:에_의해,충돌되
충동하 IT:YEOI
충성하 IT:YEOI
충언하 IT:YEOI
충원하 IT:YEOI
충일하 IT:YEOI
충전되
충전하 IT:YEOI P:에_의해,충전되
충족되
충족시키
충족하 IT:YEOI P:에_의해,충족되
충천하 IT:YEOI
충혈되
추앙하 IT:YEOI
추억되
추억하 IT:YEOI P:에_의해,추억되
추어올리
추월하 IT:YEOI
추워지
추워하 IT:YEOI
추적추적하 IT:YEOI
추적하 IT:YEOI
추정되
추정하 IT:YEOI P:에_의해,추정되
추종하 IT:YEOI
추진되
추진시키
추진하 IT:YEOI P:에_의해,추진되
추징하 IT:YEOI
추천되
추천하 IT:YEOI P:에_의해,추천되
추첨하 IT:YEOI
추출되
추출하 IT:YEOI P:에_의해,추출되
추측되
추측하 IT:YEOI P:에_의해,추측되
추켜들 IT:R
추켜세우
추켜올리
추행하 IT:YEOI
취급당하 IT:YEOI
취급되
취급하 IT:YEOI P:에_의해,취급되 P2:에게,취급당하
취득하 IT:YEOI
취사선택하 IT:YEOI
취소되
취소하 IT:YEOI P:에_의해,취소되
취업하 IT:YEOI
취역하 IT:YEOI
취임하 IT:YEOI
취재하 IT:YEOI
취조하 IT:YEOI
취직되
취직시키
취직하 IT:YEOI P:에_의해,취직되
취침하 IT:YEOI
취하 IT:YEOI
취학하 IT:YEOI
취합하 IT:YEOI
취항하 IT:YEOI
취하하 IT:YEOI
측량되
측량하 IT:YEOI P:에_의해,측량되
측정되
측정하 IT:YEOI P:에_의해,측정되
치
치고받
치근거리
치근대
치근덕거리
치근덕대
치근덕치근덕하 IT:YEOI
치근치근하 IT:YEOI
친애하 IT:YEOI
친일하 IT:YEOI
치닫 IT:DI
치달리
치대
치뜨 IT:EUI
칠하 IT:YEOI
치렁치렁하 IT:YEOI
치료되
치료하 IT:YEOI P:에_의해,치료되
치르 IT:EUI
침공하 IT:YEOI
침략하 IT:YEOI
침몰되
침몰하 IT:YEOI P:에_의해,침몰되
침묵하 IT:YEOI
침범하 IT:YEOI
침수되
침수하 IT:YEOI P:에_의해,침수되
침식되
침식하 IT:YEOI P:에_의해,침식되
침입하 IT:YEOI
침잠하 IT:YEOI
침전되
침전하 IT:YEOI P:에_의해,침전되
침체되
침체하 IT:YEOI P:에_의해,침체되
침탈하 IT:YEOI
침투되
침투시키
침투하 IT:YEOI P:에_의해,침투되
침해당하 IT:YEOI
침해되
침해하 IT:YEOI P:에_의해,침해되 P2:에게,침해당하
치밀 IT:R
칩거하 IT:YEOI
치받
치받치
치부되
치부하 IT:YEOI P:에_의해,치부되
치사하 IT:YEOI
치솟
칭송되
칭송하 IT:YEOI P:에_의해,칭송되
칭얼거리
칭얼대
칭얼칭얼하 IT:YEOI
칭찬하 IT:YEOI
칭하 IT:YEOI
치어다보
치올리
치오르 IT:REUI
치우
치우치
치유되
치유하 IT:YEOI P:에_의해,치유되
치이
치장되
치장하 IT:YEOI P:에_의해,치장되
치중되
치중하 IT:YEOI P:에_의해,치중되
치켜들 IT:R
치켜뜨 IT:EUI
치켜세우
치키
치하하 IT:YEOI
치향하 IT:YEOI
치환되
치환하 IT:YEOI P:에_의해,치환되
칼질하 IT:YEOI
캐
캑캑거리
캑캑대
캑캑하 IT:YEOI
캐내
캐묻 IT:DI
캐스팅되
캐스팅하 IT:YEOI P:에_의해,캐스팅되
캐어묻 IT:DI
컥컥거리
컥컥대
컥컥하 IT:YEOI
컨트롤하 IT:YEOI
커닝하 IT:YEOI
컴백하 IT:YEOI
컴파일하 IT:YEOI
커버하 IT:YEOI
컹컹거리
컹컹대
컹컹하 IT:YEOI
커지
켕기
켜
코딩하 IT:YEOI
콜록거리
콜록대
콜록콜록하 IT:YEOI
콜록하 IT:YEOI
콜콜거리
콜콜대
콜콜하 IT:YEOI
콩닥콩닥하 IT:YEOI
콩콩거리
콩콩대
콩콩이
콩콩하 IT:YEOI
코치하 IT:YEOI
코팅하 IT:YEOI
코하 IT:YEOI
쾅쾅거리
쾅쾅대
쾌유되
쾌유하 IT:YEOI P:에_의해,쾌유되
쿡쿡거리
쿡쿡대
쿡쿡하 IT:YEOI
쿠당탕거리
쿠당탕대
쿠당탕하 IT:YEOI
쿵쾅거리
쿵쾅대
쿵쾅이
쿵쾅하 IT:YEOI
쿵쿵거리
쿵쿵대
쿵쿵이
쿵쿵하 IT:YEOI
크 IT:EUI
큰소리치
큰소리하 IT:YEOI
큰절하 IT:YEOI
큰코다치
클로즈업되
클로즈업하 IT:YEOI P:에_의해,클로즈업되
클릭하 IT:YEOI
킁킁거리
킁킁대
킁킁하 IT:YEOI
킥킥거리
킥킥하 IT:YEOI
키득거리
키득대
키득키득하 IT:YEOI
키득하 IT:YEOI
키들거리
키들대
키들키들하 IT:YEOI
킬킬거리
킬킬하 IT:YEOI
키스하 IT:YEOI
키우
타
타개되
타개하 IT:YEOI P:에_의해,타개되
타격하 IT:YEOI
타결되
타결하 IT:YEOI P:에_의해,타결되
타계하 IT:YEOI
타고나
탄로되
탄복하 IT:YEOI
탄생되
탄생시키
탄생하 IT:YEOI P:에_의해,탄생되
탄식하 IT:YEOI
탄압하 IT:YEOI
탄원하 IT:YEOI
탄핵되
탄핵하 IT:YEOI P:에_의해,탄핵되
타도되
타도하 IT:YEOI P:에_의해,타도되
타들 IT:R
탈곡하 IT:YEOI
탈고되
탈고하 IT:YEOI P:에_의해,탈고되
탈당하 IT:YEOI
탈락되
탈락시키
탈락하 IT:YEOI P:에_의해,탈락되
탈루하 IT:YEOI
탈바꿈시키
탈바꿈하 IT:YEOI
탈상하 IT:YEOI
탈색되
탈색시키
탈색하 IT:YEOI P:에_의해,탈색되
탈선되
탈선하 IT:YEOI P:에_의해,탈선되
탈세하 IT:YEOI
탈수되
탈수하 IT:YEOI P:에_의해,탈수되
탈영하 IT:YEOI
탈옥시키
탈옥하 IT:YEOI
탈의하 IT:YEOI
탈진하 IT:YEOI
탈출시키
탈출하 IT:YEOI
탈취당하 IT:YEOI
탈취하 IT:YEOI P:에게,탈취당하
탈탈거리
탈탈대
탈탈하 IT:YEOI
탈퇴하 IT:YEOI
탈피되
탈피하 IT:YEOI P:에_의해,탈피되
탈환되
탈환하 IT:YEOI P:에_의해,탈환되
타락시키
타락하 IT:YEOI
타령하 IT:YEOI
탐구되
탐구하 IT:YEOI P:에_의해,탐구되
탐나
탐내
탐닉하 IT:YEOI
탐독하 IT:YEOI
탐문하 IT:YEOI
탐미하 IT:YEOI
탐방하 IT:YEOI
탐사하 IT:YEOI
탐색하 IT:YEOI
탐식하 IT:YEOI
탐지되
탐지하 IT:YEOI P:에_의해,탐지되
탐하 IT:YEOI
탐험하 IT:YEOI
탑승하 IT:YEOI
탑재되
탑재하 IT:YEOI P:에_의해,탑재되
타박하 IT:YEOI
탓하 IT:YEOI
타살되
타살하 IT:YEOI P:에_의해,타살되
탕감되
탕감하 IT:YEOI P:에_의해,탕감되
탕진되
탕진하 IT:YEOI P:에_의해,탕진되
타오르 IT:EUI
타이르 IT:REUI
타이핑하 IT:YEOI
타작하 IT:YEOI
타종하 IT:YEOI
타진하 IT:YEOI
타파되
타파하 IT:YEOI P:에_의해,타파되
타협하 IT:YEOI
택일하 IT:YEOI
택하 IT:YEOI
태교하 IT:YEOI
태동하 IT:YEOI
태어나
태업하 IT:YEOI
태우
턱걸이하 IT:YEOI
터놓
터덜거리
터덜대
터덜터덜하 IT:YEOI
터득하 IT:YEOI
터뜨리
털 IT:R P:에게,=리
털갈이하 IT:YEOI
털리
털버덕거리
털버덕대
털버덕털버덕하 IT:YEOI
털버덕하 IT:YEOI
털썩거리
털썩대
털썩털썩하 IT:YEOI
털썩하 IT:YEOI
털어놓
털어먹
털털거리
털털대
털털하 IT:YEOI
텀버덩거리
텀버덩대
텀버덩텀버덩하 IT:YEOI
텀버덩하 IT:YEOI
텀벙거리
텀벙대
텀벙텀벙하 IT:YEOI
텀벙하 IT:YEOI
터지
터치하 IT:YEOI
터트리
테스트하 IT:YEOI
톡탁거리
톡탁대
톡탁이
톡탁톡탁하 IT:YEOI
톡탁하 IT:YEOI
톡톡거리
톡톡대
토끼
토닥거리
토닥대
토닥이
토닥토닥하 IT:YEOI
토대하 IT:YEOI
토라지
토론되
토론하 IT:YEOI P:에_의해,토론되
토로하 IT:YEOI
톱질하 IT:YEOI
토벌되
토벌하 IT:YEOI P:에_의해,토벌되
토스하 IT:YEOI
통감하 IT:YEOI
통계하 IT:YEOI
통곡하 IT:YEOI
통고되
통고하 IT:YEOI P:에_의해,통고되
통관하 IT:YEOI
통과되
통괄하 IT:YEOI
통과시키
통과하 IT:YEOI P:에_의해,통과되
통근하 IT:YEOI
통달하 IT:YEOI
통독하 IT:YEOI
통보되
통보하 IT:YEOI P:에_의해,통보되
통분하 IT:YEOI
통상하 IT:YEOI
통사정하 IT:YEOI
통성명하 IT:YEOI
통솔하 IT:YEOI
통수하 IT:YEOI
통신하 IT:YEOI
통역하 IT:YEOI
통용되
통용하 IT:YEOI P:에_의해,통용되
통원하 IT:YEOI
통일되
통일하 IT:YEOI P:에_의해,통일되
통정하 IT:YEOI
통제되
통제하 IT:YEOI P:에_의해,통제되
통지되
통지하 IT:YEOI P:에_의해,통지되
통찰하 IT:YEOI
통치되
통칭하 IT:YEOI
통치하 IT:YEOI P:에_의해,통치되
통탄하 IT:YEOI
통틀 IT:R
통폐합되
통폐합하 IT:YEOI P:에_의해,통폐합되
통하 IT:YEOI
통학하 IT:YEOI
통할하 IT:YEOI
통합되
통합하 IT:YEOI P:에_의해,통합되
통행하 IT:YEOI
통화되
통화하 IT:YEOI P:에_의해,통화되
토의되
토의하 IT:YEOI P:에_의해,토의되
토착되
토착하 IT:YEOI P:에_의해,토착되
토착화되
토착화하 IT:YEOI P:에_의해,토착화되
토하 IT:YEOI
퇴각하 IT:YEOI
퇴거하 IT:YEOI
퇴고하 IT:YEOI
퇴근하 IT:YEOI
퇴락되
퇴락하 IT:YEOI P:에_의해,퇴락되
퇴보하 IT:YEOI
퇴사하 IT:YEOI
퇴색되
퇴색하 IT:YEOI P:에_의해,퇴색되
퇴실하 IT:YEOI
퇴역하 IT:YEOI
퇴원하 IT:YEOI
퇴위하 IT:YEOI
퇴임하 IT:YEOI
퇴장하 IT:YEOI
퇴적되
퇴적하 IT:YEOI P:에_의해,퇴적되
퇴조되
퇴조하 IT:YEOI P:에_의해,퇴조되
퇴직하 IT:YEOI
퇴진하 IT:YEOI
퇴출하 IT:YEOI
퇴치되
퇴치하 IT:YEOI P:에_의해,퇴치되
퇴폐하 IT:YEOI
퇴학시키
퇴학하 IT:YEOI
퇴행하 IT:YEOI
퇴화되
퇴화하 IT:YEOI P:에_의해,퇴화되
투고되
투고하 IT:YEOI P:에_의해,투고되
투과되
투과하 IT:YEOI P:에_의해,투과되
투구하 IT:YEOI
투기하 IT:YEOI
투덜거리
투덜대
투덜투덜하 IT:YEOI
툴툴거리
툴툴대
툴툴하 IT:YEOI
투매하 IT:YEOI
투병하 IT:YEOI
투사되
투사하 IT:YEOI P:에_의해,투사되
투서하 IT:YEOI
투숙하 IT:YEOI
투신하 IT:YEOI
투시되
투시하 IT:YEOI P:에_의해,투시되
퉁겨지
퉁기
퉁퉁거리
투약되
투약하 IT:YEOI P:에_의해,투약되
투영되
투영하 IT:YEOI P:에_의해,투영되
투여하 IT:YEOI
투옥되
투옥하 IT:YEOI P:에_의해,투옥되
투입되
투입하 IT:YEOI P:에_의해,투입되
투자되
투자하 IT:YEOI P:에_의해,투자되
투쟁하 IT:YEOI
투정하 IT:YEOI
투척하 IT:YEOI
투표하 IT:YEOI
투하되
투항하 IT:YEOI
투하하 IT:YEOI P:에_의해,투하되
튀
튀기
튕기
튀어나오 IT:NEORAI
트 IT:EUI P:에게,=이
특기하 IT:YEOI
특수화되
특수화하 IT:YEOI P:에_의해,특수화되
특정되
특진하 IT:YEOI
특징짓 IT:SI
특채되
특채하 IT:YEOI P:에_의해,특채되
특파되
특파하 IT:YEOI P:에_의해,특파되
특허하 IT:YEOI
특화되
특화하 IT:YEOI P:에_의해,특화되
틀 IT:R
틀려먹
틀리
틀어넣
틀어막
틀어박 P:에게,=히
틀어박히
틀어잡
틀어쥐
틀어지
트레이드하 IT:YEOI
트림하 IT:YEOI
틈나
틈입하 IT:YEOI
틈타
트이
틔
틔우
티격태격하 IT:YEOI
파 P:에게,=이
파견되
파견하 IT:YEOI P:에_의해,파견되
파계하 IT:YEOI
파고들 IT:R
파괴되
파괴하 IT:YEOI P:에_의해,파괴되
파급되
파급하 IT:YEOI P:에_의해,파급되
파기되
파기하 IT:YEOI P:에_의해,파기되
판가름하 IT:YEOI
판결되
판결하 IT:YEOI P:에_의해,판결되
판단되
판단하 IT:YEOI P:에_의해,판단되
판독되
판독하 IT:YEOI P:에_의해,판독되
판매되
판매하 IT:YEOI P:에_의해,판매되
판명되
판명하 IT:YEOI P:에_의해,판명되
판별되
판별하 IT:YEOI P:에_의해,판별되
판시하 IT:YEOI
판정되
판정승하 IT:YEOI
판정패하 IT:YEOI
판정하 IT:YEOI P:에_의해,판정되
판치
파내
파닥거리
파닥대
파닥이
파닥파닥하 IT:YEOI
파닥하 IT:YEOI
파들파들하 IT:YEOI
팔 IT:R P:에게,=리
팔딱거리
팔딱대
팔딱팔딱하 IT:YEOI
팔딱하 IT:YEOI
팔랑거리
팔랑대
팔랑이
팔랑팔랑하 IT:YEOI
팔랑하 IT:YEOI
팔리
팔매질하 IT:YEOI
팔아넘기
팔아먹
파래지
파르르하 IT:YEOI
파마하 IT:YEOI
파먹
파면되
파면하 IT:YEOI P:에_의해,파면되
파멸되
파멸시키
파멸하 IT:YEOI P:에_의해,파멸되
파묻 P:에게,=히
파묻히
파병하 IT:YEOI
파산되
파산하 IT:YEOI P:에_의해,파산되
파생되
파생하 IT:YEOI P:에_의해,파생되
파선되
파선하 IT:YEOI P:에_의해,파선되
파손되
파손하 IT:YEOI P:에_의해,파손되
파송되
파송하 IT:YEOI P:에_의해,파송되
파악되
파악하 IT:YEOI P:에_의해,파악되
파안대소하 IT:YEOI
파업하 IT:YEOI
파열되
파열하 IT:YEOI P:에_의해,파열되
파이
파종하 IT:YEOI
파직되
파직하 IT:YEOI P:에_의해,파직되
파탄되
파탄하 IT:YEOI P:에_의해,파탄되
파하 IT:YEOI
파헤치
파혼하 IT:YEOI
패
패가망신하 IT:YEOI
패러디하 IT:YEOI
패망하 IT:YEOI
패배시키
패배하 IT:YEOI
패소하 IT:YEOI
패스하 IT:YEOI
팽개치
팽배하 IT:YEOI
팽창되
팽창하 IT:YEOI P:에_의해,팽창되
패전하 IT:YEOI
패하 IT:YEOI
퍼내
퍼덕거리
퍼덕대
퍼덕이
퍼덕퍼덕하 IT:YEOI
퍼덕하 IT:YEOI
퍼뜨리
펄떡거리
펄떡대
펄떡이
펄떡펄떡하 IT:YEOI
펄떡하 IT:YEOI
펄럭거리
펄럭대
펄럭이
펄럭펄럭하 IT:YEOI
펄럭하 IT:YEOI
퍼마시
퍼먹
퍼붓 IT:SI
퍼지
퍼지르 IT:REUI
퍼트리
펴
편곡되
편곡하 IT:YEOI P:에_의해,편곡되
편들 IT:R
편력하 IT:YEOI
편성되
편성하 IT:YEOI P:에_의해,편성되
편승하 IT:YEOI
편식하 IT:YEOI
편애하 IT:YEOI
편입되
편입시키
편입하 IT:YEOI P:에_의해,편입되
편재되
편재하 IT:YEOI P:에_의해,편재되
편중되
편중하 IT:YEOI P:에_의해,편중되
편집되
편집하 IT:YEOI P:에_의해,편집되
편지하 IT:YEOI
편찬되
편찬하 IT:YEOI P:에_의해,편찬되
편향되
편향하 IT:YEOI P:에_의해,편향되
펴내
펴놓
펼쳐지
펼치
폄하하 IT:YEOI
폄훼하 IT:YEOI
평가되
평가하 IT:YEOI P:에_의해,평가되
평결되
평결하 IT:YEOI P:에_의해,평결되
평균하 IT:YEOI
평론하 IT:YEOI
평정되
평정하 IT:YEOI P:에_의해,평정되
평준화되
평준화하 IT:YEOI P:에_의해,평준화되
평하 IT:YEOI
평행하 IT:YEOI
펴지
폐간되
폐간시키
폐간하 IT:YEOI P:에_의해,폐간되
폐교되
폐기되
폐기하 IT:YEOI P:에_의해,폐기되
폐막되
폐막하 IT:YEOI P:에_의해,폐막되
폐쇄되
폐쇄시키
폐쇄하 IT:YEOI P:에_의해,폐쇄되
폐업하 IT:YEOI
폐장되
폐장하 IT:YEOI P:에_의해,폐장되
폐점되
폐점하 IT:YEOI P:에_의해,폐점되
폐지되
폐지하 IT:YEOI P:에_의해,폐지되
폐차되
폐차하 IT:YEOI P:에_의해,폐차되
폐하 IT:YEOI
폐회되
폐회하 IT:YEOI P:에_의해,폐회되
폭격하 IT:YEOI
폭등하 IT:YEOI
폭락하 IT:YEOI
폭로되
폭로하 IT:YEOI P:에_의해,폭로되
폭발되
폭발시키
폭발하 IT:YEOI P:에_의해,폭발되
폭사하 IT:YEOI
폭식하 IT:YEOI
폭압하 IT:YEOI
폭음하 IT:YEOI
폭주하 IT:YEOI
폭파되
폭파시키
폭파하 IT:YEOI P:에_의해,폭파되
폭행하 IT:YEOI
포개
포개지
포격하 IT:YEOI
포고되
포고하 IT:YEOI P:에_의해,포고되
포괄되
포괄하 IT:YEOI P:에_의해,포괄되
포교하 IT:YEOI
포기되
포기하 IT:YEOI P:에_의해,포기되
포박하 IT:YEOI
포복절도하 IT:YEOI
포복하 IT:YEOI
포상하 IT:YEOI
포섭되
포섭하 IT:YEOI P:에_의해,포섭되
포식하 IT:YEOI
포옹하 IT:YEOI
포용하 IT:YEOI
포위되
포위하 IT:YEOI P:에_의해,포위되
포장되
포장하 IT:YEOI P:에_의해,포장되
포진하 IT:YEOI
포착되
포착하 IT:YEOI P:에_의해,포착되
포탈하 IT:YEOI
포함되
포함하 IT:YEOI P:에_의해,포함되
포획되
포획하 IT:YEOI P:에_의해,포획되
포효하 IT:YEOI
표결하 IT:YEOI
표기되
표기하 IT:YEOI P:에_의해,표기되
표류하 IT:YEOI
표면화되
표면화하 IT:YEOI P:에_의해,표면화되
표명되
표명하 IT:YEOI P:에_의해,표명되
표방하 IT:YEOI
표백되
표백하 IT:YEOI P:에_의해,표백되
표상하 IT:YEOI
표시되
표시하 IT:YEOI P:에_의해,표시되
표절하 IT:YEOI
표준화되
표준화하 IT:YEOI P:에_의해,표준화되
표착하 IT:YEOI
표창하 IT:YEOI
표출되
표출시키
표출하 IT:YEOI P:에_의해,표출되
표하 IT:YEOI
표현되
표현하 IT:YEOI P:에_의해,표현되
푸 IT:UI
푸념하 IT:YEOI
푸닥거리하 IT:YEOI
푸대접하 IT:YEOI
푸드덕거리
푸드덕대
푸드덕푸드덕하 IT:YEOI
푸드덕하 IT:YEOI
푸드득거리
푸들푸들하 IT:YEOI
풀 IT:R P:에게,=리
풀려나
풀려나오 IT:NEORAI
풀리
풀썩하 IT:YEOI
풀어내
풀어놓
풀어먹
풀어쓰 IT:EUI
풀어지
풀어헤치
풀이되
풀이하 IT:YEOI P:에_의해,풀이되
풀칠하 IT:YEOI
품
품앗이하 IT:YEOI
품절되
품평하 IT:YEOI
풍기
풍미하 IT:YEOI
풍자하 IT:YEOI
풍화되
풍화하 IT:YEOI P:에_의해,풍화되
플러스되
플러스하 IT:YEOI P:에_의해,플러스되
프러포즈하 IT:YEOI
프린트되
프린트하 IT:YEOI P:에_의해,프린트되
피
피격되
피격하 IT:YEOI P:에_의해,피격되
핀잔주
핀잔하 IT:YEOI
피나
피난하 IT:YEOI
필기하 IT:YEOI
필담하 IT:YEOI
필독하 IT:YEOI
필사되
필사하 IT:YEOI P:에_의해,필사되
필적하 IT:YEOI
필하 IT:YEOI
피랍되
피력되
피력하 IT:YEOI P:에_의해,피력되
피맺히
핍박하 IT:YEOI
피살되
피선되
피습되
피습하 IT:YEOI P:에_의해,피습되
피신하 IT:YEOI
피어나
피어오르 IT:EUI
피우
피임하 IT:YEOI
피칭하 IT:YEOI
피폐하 IT:YEOI
피하 IT:YEOI
하 IT:YEOI
학대하 IT:YEOI
학문하 IT:YEOI
학살되
학살하 IT:YEOI P:에_의해,학살되
학수고대하 IT:YEOI
학습되
학습시키
학습하 IT:YEOI P:에_의해,학습되
하강하 IT:YEOI
하게하 IT:YEOI
하교하 IT:YEOI
한눈팔 IT:R
한담하 IT:YEOI
한들거리
한들대
한들한들하 IT:YEOI
한몫하 IT:YEOI
한물가 IT:KEORAI
한바탕하 IT:YEOI
한숨짓 IT:SI
한잔하 IT:YEOI
한자리하 IT:YEOI
한정되
한정하 IT:YEOI P:에_의해,한정되
한탄하 IT:YEOI
한턱내
한하 IT:YEOI
하늘거리
하늘대
하늘하늘하 IT:YEOI
하달되
하달하 IT:YEOI P:에_의해,하달되
하대하 IT:YEOI
할거하 IT:YEOI
할당되
할당하 IT:YEOI P:에_의해,할당되
할딱거리
할딱대
할딱이
할딱할딱하 IT:YEOI
할복하 IT:YEOI
할부하 IT:YEOI
할애되
할애하 IT:YEOI P:에_의해,할애되
할인되
할인하 IT:YEOI P:에_의해,할인되
할퀴
핥
하락하 IT:YEOI
함구하 IT:YEOI
함께하 IT:YEOI
함락되
함락하 IT:YEOI P:에_의해,함락되
함몰되
함몰하 IT:YEOI P:에_의해,함몰되
함양되
함양하 IT:YEOI P:에_의해,함양되
함유되
함유하 IT:YEOI P:에_의해,함유되
함의되
함의하 IT:YEOI P:에_의해,함의되
함축되
함축하 IT:YEOI P:에_의해,함축되
하명하 IT:YEOI
하문하 IT:YEOI
합격되
합격시키
합격하 IT:YEOI P:에_의해,합격되
합당하 IT:YEOI
합동하 IT:YEOI
합락되
합류되
합류시키
합류하 IT:YEOI P:에_의해,합류되
합리화되
합리화하 IT:YEOI P:에_의해,합리화되
합방되
합방하 IT:YEOI P:에_의해,합방되
합법화되
합법화하 IT:YEOI P:에_의해,합법화되
합병되
합병하 IT:YEOI P:에_의해,합병되
합산되
합산하 IT:YEOI P:에_의해,합산되
합석하 IT:YEOI
합성되
합성하 IT:YEOI P:에_의해,합성되
합세하 IT:YEOI
합숙하 IT:YEOI
합승하 IT:YEOI
합심하 IT:YEOI
합의되
합의하 IT:YEOI P:에_의해,합의되
합일되
합일하 IT:YEOI P:에_의해,합일되
합작하 IT:YEOI
합장하 IT:YEOI
합자하 IT:YEOI
합주하 IT:YEOI
합창하 IT:YEOI
합체하 IT:YEOI
합치
합치되
합치하 IT:YEOI P:에_의해,합치되
합하 IT:YEOI P:에게,합당하
하산하 IT:YEOI
하사하 IT:YEOI
하선하 IT:YEOI
하소연하 IT:YEOI
하숙하 IT:YEOI
항거하 IT:YEOI
항고하 IT:YEOI
항변하 IT:YEOI
항복하 IT:YEOI
항소하 IT:YEOI
항의하 IT:YEOI
항쟁하 IT:YEOI
항전하 IT:YEOI
항해하 IT:YEOI
하야하 IT:YEOI
하얘지
하역하 IT:YEOI
하옥되
하직하 IT:YEOI
하차하 IT:YEOI
하품하 IT:YEOI
하회하 IT:YEOI
해갈되
해갈하 IT:YEOI P:에_의해,해갈되
해감하 IT:YEOI
해결되
해결하 IT:YEOI P:에_의해,해결되
해고되
해고하 IT:YEOI P:에_의해,해고되
해금되
해금하 IT:YEOI P:에_의해,해금되
해내
해당되
해당하 IT:YEOI P:에_의해,해당되
해독하 IT:YEOI
해동되
해동하 IT:YEOI P:에_의해,해동되
해롱거리
해롱대
해롱해롱하 IT:YEOI
해로하 IT:YEOI
해명되
해명하 IT:YEOI P:에_의해,해명되
해몽하 IT:YEOI
해묵
해방되
해방시키
해방하 IT:YEOI P:에_의해,해방되
해보
해부하 IT:YEOI
해빙되
해빙하 IT:YEOI P:에_의해,해빙되
해산되
해산하 IT:YEOI P:에_의해,해산되
해석되
해석하 IT:YEOI P:에_의해,해석되
해설되
해설하 IT:YEOI P:에_의해,해설되
해소되
해소하 IT:YEOI P:에_의해,해소되
행군하 IT:YEOI
행동하 IT:YEOI
행방불명되
행보하 IT:YEOI
행사되
행사하 IT:YEOI P:에_의해,행사되
행세하 IT:YEOI
행진하 IT:YEOI
행차하 IT:YEOI
행하 IT:YEOI
해약하 IT:YEOI
해어지
해임되
해임하 IT:YEOI P:에_의해,해임되
해장하 IT:YEOI
해제되
해제하 IT:YEOI P:에_의해,해제되
해죽거리
해죽대
해죽이
해죽하 IT:YEOI
해죽해죽하 IT:YEOI
해지
해직되
해직하 IT:YEOI P:에_의해,해직되
해지하 IT:YEOI
해체되
해체하 IT:YEOI P:에_의해,해체되
해치
해치우
해코지하 IT:YEOI
해킹되
해킹하 IT:YEOI P:에_의해,해킹되
해탈하 IT:YEOI
해하 IT:YEOI P:에게,해당하
해후하 IT:YEOI
향상되
향상하 IT:YEOI P:에_의해,향상되
향유하 IT:YEOI
향응하 IT:YEOI
향하 IT:YEOI
헉헉거리
헉헉대
헉헉하 IT:YEOI
허가되
허가하 IT:YEOI P:에_의해,허가되
허겁지겁하 IT:YEOI
허기지
헌금하 IT:YEOI
헌납하 IT:YEOI
헌신하 IT:YEOI
헌정하 IT:YEOI
헌혈하 IT:YEOI
헌화하 IT:YEOI
허덕거리
허덕대
허덕이
허덕허덕하 IT:YEOI
허둥거리
허둥대
허둥지둥하 IT:YEOI
허둥허둥하 IT:YEOI
헐 IT:R P:에게,=리
헐떡거리
헐떡대
헐떡이
헐떡헐떡하 IT:YEOI
헐뜯
헐렁거리
헐렁대
헐렁이
헐렁헐렁하 IT:YEOI
헐레벌떡거리
헐레벌떡대
헐레벌떡이
헐레벌떡하 IT:YEOI
헐리
헐벗
헐벗기
허락되
허락하 IT:YEOI P:에_의해,허락되
허례허식하 IT:YEOI
험구하 IT:YEOI
험담하 IT:YEOI
허물 IT:R
허물어뜨리
허물어지
허물어트리
허물하 IT:YEOI
허비되
허비적허비적하 IT:YEOI
허비하 IT:YEOI P:에_의해,허비되
헛갈리
헛구역질하 IT:YEOI
헛기침하 IT:YEOI
헛돌 IT:R
헛디디
헛먹
헛발질하 IT:YEOI
헛살 IT:R
헛소리하 IT:YEOI
헛수고하 IT:YEOI
허송세월하 IT:YEOI
허송하 IT:YEOI
헝클 IT:R P:에게,=리
헝클리
헝클어뜨리
헝클어지
허여되
허여하 IT:YEOI P:에_의해,허여되
허용되
허용하 IT:YEOI P:에_의해,허용되
허우적거리
허우적대
허우적이
허우적허우적하 IT:YEOI
허하 IT:YEOI
헤
헬렐레하 IT:YEOI
헤매
헤벌리
헤벌어지
헤벌쭉거리
헤벌쭉대
헤벌쭉하 IT:YEOI
헤벌쭉헤벌쭉하 IT:YEOI
헷갈리
헹구
헤아리
헤어나
헤엄치
헤어지
헤지
헤집
헤치
헤헤거리
헤헤대
헤헤하 IT:YEOI
혁명하 IT:YEOI
혁신되
혁신하 IT:YEOI P:에_의해,혁신되
혁파되
혁파하 IT:YEOI P:에_의해,혁파되
현대화되
현대화하 IT:YEOI P:에_의해,현대화되
현상되
현상하 IT:YEOI P:에_의해,현상되
현실화되
현실화하 IT:YEOI P:에_의해,현실화되
현존하 IT:YEOI
현현하 IT:YEOI
현혹되
현혹하 IT:YEOI P:에_의해,현혹되
혐오하 IT:YEOI
협공하 IT:YEOI
협동하 IT:YEOI
협력하 IT:YEOI
협박하 IT:YEOI
협상하 IT:YEOI
협심하 IT:YEOI
협약하 IT:YEOI
협연하 IT:YEOI
협의되
협의하 IT:YEOI P:에_의해,협의되
협잡하 IT:YEOI
협정되
협정하 IT:YEOI P:에_의해,협정되
협조하 IT:YEOI
협주하 IT:YEOI
협찬하 IT:YEOI
형상화되
형상화하 IT:YEOI P:에_의해,형상화되
형성되
형성시키
형성하 IT:YEOI P:에_의해,형성되
형식화되
형식화하 IT:YEOI P:에_의해,형식화되
형언하 IT:YEOI
형용하 IT:YEOI
형통하 IT:YEOI
혹사당하 IT:YEOI
혹사되
혹사하 IT:YEOI P:에_의해,혹사되 P2:에게,혹사당하
혹세무민하 IT:YEOI
혹평하 IT:YEOI
혹하 IT:YEOI
호강하 IT:YEOI
호가하 IT:YEOI
호가호위하 IT:YEOI
호객하 IT:YEOI
혼나
혼내
혼돈되
혼동되
혼동하 IT:YEOI P:에_의해,혼동되
혼란되
혼란시키
혼방되
혼방하 IT:YEOI P:에_의해,혼방되
혼비백산하 IT:YEOI
혼선되
혼용되
혼용하 IT:YEOI P:에_의해,혼용되
혼인하 IT:YEOI
혼자되
혼잣말하 IT:YEOI
혼재되
혼재하 IT:YEOI P:에_의해,혼재되
혼절하 IT:YEOI
혼합되
혼합하 IT:YEOI P:에_의해,혼합되
호도하 IT:YEOI
홀대하 IT:YEOI
홀딱하 IT:YEOI
홀리
홀짝거리
홀짝대
홀짝이
홀짝하 IT:YEOI
홀짝홀짝하 IT:YEOI
호령하 IT:YEOI
호명되
호명하 IT:YEOI P:에_의해,호명되
호사하 IT:YEOI
호선하 IT:YEOI
호송되
호송하 IT:YEOI P:에_의해,호송되
호소하 IT:YEOI
호시탐탐하 IT:YEOI
홍보하 IT:YEOI
호언장담하 IT:YEOI
호위되
호위하 IT:YEOI P:에_의해,호위되
호응하 IT:YEOI
호의호식하 IT:YEOI
호전되
호전시키
호전하 IT:YEOI P:에_의해,호전되
호출되
호출하 IT:YEOI P:에_의해,호출되
호칭되
호칭하 IT:YEOI P:에_의해,호칭되
호통치
호통하 IT:YEOI
호투하 IT:YEOI
호평하 IT:YEOI
호형호제하 IT:YEOI
호호거리
호호대
호호하 IT:YEOI
호환되
호환하 IT:YEOI P:에_의해,호환되
호흡하 IT:YEOI
확답하 IT:YEOI
확대되
확대하 IT:YEOI P:에_의해,확대되
확립되
확립하 IT:YEOI P:에_의해,확립되
확보되
확보하 IT:YEOI P:에_의해,확보되
확산되
확산하 IT:YEOI P:에_의해,확산되
확신하 IT:YEOI
확실시되
확실시하 IT:YEOI P:에_의해,확실시되
확약하 IT:YEOI
확언하 IT:YEOI
확인되
확인시키
확인하 IT:YEOI P:에_의해,확인되
확장되
확장시키
확장하 IT:YEOI P:에_의해,확장되
확정되
확정하 IT:YEOI P:에_의해,확정되
확증되
확증하 IT:YEOI P:에_의해,확증되
확진되
확진하 IT:YEOI P:에_의해,확진되
확충되
확충하 IT:YEOI P:에_의해,확충되
화끈거리
화끈대
화끈하 IT:YEOI
화끈화끈하 IT:YEOI
환각되
환각하 IT:YEOI P:에_의해,환각되
환골탈태하 IT:YEOI
환국하 IT:YEOI
환궁하 IT:YEOI
환기되
환기하 IT:YEOI P:에_의해,환기되
환담하 IT:YEOI
환대하 IT:YEOI
환도하 IT:YEOI
환락하 IT:YEOI
환매하 IT:YEOI
환불하 IT:YEOI
환부하 IT:YEOI
환산되
환산하 IT:YEOI P:에_의해,환산되
환생하 IT:YEOI
환속하 IT:YEOI
환송하 IT:YEOI
환수되
환수하 IT:YEOI P:에_의해,환수되
환승하 IT:YEOI
환언되
환언하 IT:YEOI P:에_의해,환언되
환영받
환영하 IT:YEOI
환원되
환원하 IT:YEOI P:에_의해,환원되
환장되
환장하 IT:YEOI P:에_의해,환장되
환전하 IT:YEOI
환호하 IT:YEOI
환희하 IT:YEOI
화나
화내
화답하 IT:YEOI
활강하 IT:YEOI
활동하 IT:YEOI
활보하 IT:YEOI
활성화되
활성화하 IT:YEOI P:에_의해,활성화되
활약하 IT:YEOI
활용되
활용하 IT:YEOI P:에_의해,활용되
활자화되
활자화하 IT:YEOI P:에_의해,활자화되
활주하 IT:YEOI
홧홧하 IT:YEOI
화석화되
화석화하 IT:YEOI P:에_의해,화석화되
황폐되
황폐하 IT:YEOI P:에_의해,황폐되
황폐화되
황폐화하 IT:YEOI P:에_의해,황폐화되
화장되
화장하 IT:YEOI P:에_의해,화장되
화친하 IT:YEOI
화풀이하 IT:YEOI
화합되
화합하 IT:YEOI P:에_의해,화합되
화해되
화해시키
화해하 IT:YEOI P:에_의해,화해되
획득되
획득하 IT:YEOI P:에_의해,획득되
획일화되
획일화하 IT:YEOI P:에_의해,획일화되
획정되
획정하 IT:YEOI P:에_의해,획정되
회개하 IT:YEOI
회견하 IT:YEOI
회계하 IT:YEOI
회고되
회고하 IT:YEOI P:에_의해,회고되
회군하 IT:YEOI
회귀되
회귀하 IT:YEOI P:에_의해,회귀되
회담하 IT:YEOI
회답하 IT:YEOI
회동하 IT:YEOI
회람하 IT:YEOI
회복되
회복시키
회복하 IT:YEOI P:에_의해,회복되
회부되
회부하 IT:YEOI P:에_의해,회부되
회상되
회상하 IT:YEOI P:에_의해,회상되
회생시키
회생하 IT:YEOI
회수되
회수하 IT:YEOI P:에_의해,회수되
회신하 IT:YEOI
횡단하 IT:YEOI
횡령되
횡령하 IT:YEOI P:에_의해,횡령되
횡사하 IT:YEOI
횡설수설하 IT:YEOI
횡재하 IT:YEOI
횡행하 IT:YEOI
회오리치
회유되
회유하 IT:YEOI P:에_의해,회유되
회의하 IT:YEOI
회자되
회자하 IT:YEOI P:에_의해,회자되
회전되
회전시키
회전하 IT:YEOI P:에_의해,회전되
회진하 IT:YEOI
회칠하 IT:YEOI
회피하 IT:YEOI
회한하 IT:YEOI
회합하 IT:YEOI
회항하 IT:YEOI
회화하 IT:YEOI
효도하 IT:YEOI
효시하 IT:YEOI
후끈거리
후끈대
후끈하 IT:YEOI
후끈후끈하 IT:YEOI
훈계하 IT:YEOI
훈련되
훈련시키
훈련하 IT:YEOI P:에_의해,훈련되
훈방되
훈방하 IT:YEOI P:에_의해,훈방되
훈수하 IT:YEOI
훈시하 IT:YEOI
훈육되
훈육하 IT:YEOI P:에_의해,훈육되
훈제하 IT:YEOI
훈화하 IT:YEOI
후대하 IT:YEOI
후들거리
후들대
후들후들하 IT:YEOI
훌쩍거리
훌쩍대
훌쩍이
훌쩍하 IT:YEOI
훌쩍훌쩍하 IT:YEOI
훑
훑어보
후려갈기
후려내
후려치
후루룩거리
후루룩대
후루룩하 IT:YEOI
후리
훔쳐보
훔치
후비
후사하 IT:YEOI
후송되
후송하 IT:YEOI P:에_의해,후송되
후원하 IT:YEOI
후진하 IT:YEOI
후퇴시키
후퇴하 IT:YEOI
후회되
후회하 IT:YEOI P:에_의해,후회되
후후거리
후후대
후후하 IT:YEOI
훼방하 IT:YEOI
훼손되
훼손하 IT:YEOI P:에_의해,훼손되
휘
휘갈기
휘감 P:에게,=기
휘감기
휘날리
휘늘어지
휘덮 P:에게,=이
휘덮이
휘돌 IT:R
휘돌리
휘둘러보
휘둘리
휘두르 IT:REUI P:에게,휘둘리
휘둥그레지
휘말 IT:R P:에게,=리
휘말리
휘몰 IT:R P:에게,=리
휘몰리
휘몰아치
휩싸 P:에게,=이
휩싸이
휩쓸 IT:R P:에게,=리
휩쓸리
휘어들 IT:R
휘어잡
휘어지
휘적거리
휘적대
휘적이
휘적휘적하 IT:YEOI
휘젓 IT:SI
휘청거리
휘청대
휘청이
휘청하 IT:YEOI
휘청휘청하 IT:YEOI
휴강하 IT:YEOI
휴대하 IT:YEOI
휴식하 IT:YEOI
흉보
휴양하 IT:YEOI
휴업하 IT:YEOI
휴전되
휴전하 IT:YEOI P:에_의해,휴전되
휴정하 IT:YEOI
휴학하 IT:YEOI
흑흑거리
흑흑대
흑흑하 IT:YEOI
흔들 IT:R P:에게,=리
흔들거리
흔들대
흔들리
흔들흔들하 IT:YEOI
흐느끼
흐늘거리
흐늘대
흐늘흐늘하 IT:YEOI
흐느적거리
흐느적대
흐느적이
흐느적흐느적하 IT:YEOI
흘겨보
흘금거리
흘금대
흘금하 IT:YEOI
흘금흘금하 IT:YEOI
흘긋거리
흘긋대
흘긋하 IT:YEOI
흘긋흘긋하 IT:YEOI
흘기
흘깃거리
흘깃대
흘깃하 IT:YEOI
흘깃흘깃하 IT:YEOI
흘끔거리
흘끔대
흘끔하 IT:YEOI
흘끔흘끔하 IT:YEOI
흘끗거리
흘끗대
흘끗하 IT:YEOI
흘끗흘끗하 IT:YEOI
흘낏거리
흘낏대
흘낏하 IT:YEOI
흘낏흘낏하 IT:YEOI
흘러가 IT:KEORAI
흘러나오 IT:NEORAI
흘러내리
흘러넘치
흘러들 IT:R
흘러오 IT:NEORAI
흘려듣 IT:DI
흘려보내
흘리
흐려지
흐르 IT:REUI
흐리
흠모하 IT:YEOI
흠잡
흠칫거리
흠칫대
흠칫하 IT:YEOI
흠칫흠칫하 IT:YEOI
흐물거리
흐물대
흡수되
흡수시키
흡수하 IT:YEOI P:에_의해,흡수되
흡연하 IT:YEOI
흡인되
흡입되
흡입하 IT:YEOI P:에_의해,흡입되
흡착되
흡착하 IT:YEOI P:에_의해,흡착되
흥분되
흥분시키
흥분하 IT:YEOI P:에_의해,흥분되
흥성되
흥성하 IT:YEOI P:에_의해,흥성되
흥얼거리
흥얼대
흥얼흥얼하 IT:YEOI
흥정되
흥정하 IT:YEOI P:에_의해,흥정되
흥청거리
흥청대
흥청망청하 IT:YEOI
흥하 IT:YEOI
흥행되
흥행하 IT:YEOI P:에_의해,흥행되
흥흥거리
흥흥대
흥흥하 IT:YEOI
흐지부지되
흐지부지하 IT:YEOI P:에_의해,흐지부지되
흩
흩날리
흩뜨리
흩뿌리
흩어지
흐트러뜨리
흐트러지
희구하 IT:YEOI
희끗거리
희끗대
희끗하 IT:YEOI
희끗희끗하 IT:YEOI
희롱하 IT:YEOI
희망하 IT:YEOI
희번덕거리
희번덕대
희번덕이
희생되
희생시키
희생하 IT:YEOI P:에_의해,희생되
희석되
희석하 IT:YEOI P:에_의해,희석되
희희낙락거리
희희낙락대
희희낙락하 IT:YEOI
힐금거리
힐금대
힐금하 IT:YEOI
힐금힐금하 IT:YEOI
힐끔거리
힐끔대
힐끔하 IT:YEOI
힐끔힐끔하 IT:YEOI
힐끗거리
힐끗대
힐끗하 IT:YEOI
힐끗힐끗하 IT:YEOI
힐난하 IT:YEOI
힐문하 IT:YEOI
힐책하 IT:YEOI
힘내
힘닿
힘들어지
힘들이
힘쓰 IT:EUI
힘입
힘주
히죽거리
히죽대
히죽이
히죽하 IT:YEOI
히죽히죽하 IT:YEOI
히쭉거리
히쭉대
히쭉이
히쭉하 IT:YEOI
히쭉히쭉하 IT:YEOI
히트시키
히트하 IT:YEOI
히히거리
히히대
히히하 IT:YEOI
