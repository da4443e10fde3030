<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>editor::ContentWriter</name>
    <message>
        <source>기본자리 단문 연습</source>
        <translation>Home row</translation>
    </message>
    <message>
        <source>왼손 윗줄 단문 연습</source>
        <translation>Left top row</translation>
    </message>
    <message>
        <source>검지자리 단문 연습</source>
        <translation>Index fingers</translation>
    </message>
    <message>
        <source>오른손 윗줄 단문 연습</source>
        <translation>Right top row</translation>
    </message>
    <message>
        <source>왼손 아랫줄 단문 연습</source>
        <translation>Left bottom row</translation>
    </message>
    <message>
        <source>오른손 아랫줄 단문 연습</source>
        <translation>Right bottom row</translation>
    </message>
    <message>
        <source>왼손 쌍자음 단문 연습</source>
        <translation>Double consonants</translation>
    </message>
    <message>
        <source>나머지 윗줄 단문 연습</source>
        <translation>Rest of the top row</translation>
    </message>
    <message>
        <source>명언으로 단문 연습</source>
        <translation>Famous sayings</translation>
    </message>
    <message>
        <source>속담으로 단문 연습</source>
        <translation>Proverbs</translation>
    </message>
    <message>
        <source>문장이 너무 깁니다!</source>
        <translation>The sentence is too long!</translation>
    </message>
    <message>
        <source>단어 중간에 공백이 없어야 합니다.</source>
        <translation>A game word cannot contain a space.</translation>
    </message>
    <message>
        <source>이 글의 제목을 입력하세요!</source>
        <translation>Please give the text a title!</translation>
    </message>
    <message>
        <source>저장할 글의 내용이 없습니다!</source>
        <translation>There is no text to save!</translation>
    </message>
    <message>
        <source>장문을 더 이상 추가하실 수 없습니다.</source>
        <translation>No more long texts can be added.</translation>
    </message>
    <message>
        <source>파일을 기록하는 중에 오류가 발생하였습니다.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>%1 저장하였습니다!</source>
        <translation>“%1” saved!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 저장하였습니다!</source>
        <translation>“%1” saved!</translation>
    </message>
</context>
<context>
    <name>editor::PracticeTextEdit</name>
    <message>
        <source>한글 입력</source>
        <translation>Hangul input</translation>
    </message>
    <message>
        <source>영문 입력</source>
        <translation>English input</translation>
    </message>
</context>
<context>
    <name>editor::TextImport</name>
    <message>
        <source> 외 %1자</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>%1 파일에는 읽을 글이 없습니다.</source>
        <translation>%1 holds no text to read.</translation>
    </message>
    <message>
        <source>%1 파일은 UTF-8이나 CP949(완성형)로 쓴 글이 아니어서 읽지 않았습니다.
텍스트 편집기에서 UTF-8로 저장한 뒤 다시 읽어 보세요.</source>
        <translation>%1 is not written in UTF-8 or CP949, so it was not read.
Save it as UTF-8 in a text editor and read it again.</translation>
    </message>
    <message>
        <source>%1 파일을 읽었습니다 (%2). 장문 연습에서 %3쪽입니다.</source>
        <translation>%1 was read (%2). It makes %3 pages of long-text practice.</translation>
    </message>
    <message>
        <source>
글이 장문 하나에 담기에 길어서 담을 수 있는 데까지만 읽었습니다.</source>
        <translation>
The text is longer than one long text can hold; it was read as far as it fits.</translation>
    </message>
    <message>
        <source>장문 파일에 담을 수 없는 글자가 있습니다: %1
저장하기 전에 고치거나 지우세요.</source>
        <translation>Some characters cannot be kept in a long-text file: %1
Change or delete them before saving.</translation>
    </message>
</context>
<context>
    <name>editor::frmAddItem</name>
    <message>
        <source>파일 저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Add Paragraph</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>입력한 모든 글이 지워집니다. 계속하시겠습니까?</source>
        <translation>Everything you have typed will be lost. Go on?</translation>
    </message>
    <message>
        <source>단계를 고르고 추가를 누르면 여기에 입력합니다.</source>
        <translation>Choose a level and press Add, then type here.</translation>
    </message>
    <message>
        <source>단계</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>문장 입력</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>단문 추가</source>
        <translation>Add short sentences</translation>
    </message>
    <message>
        <source>단계를 선택하세요.</source>
        <translation>Choose a level.</translation>
    </message>
    <message>
        <source>추가할 문장</source>
        <translation>Sentence to add</translation>
    </message>
    <message>
        <source>장문 추가</source>
        <translation>Add a long text</translation>
    </message>
    <message>
        <source>제목 입력 :</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>제목 입력</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>문장 입력 :</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>게임 단어 추가</source>
        <translation>Add game words</translation>
    </message>
    <message>
        <source>단어게임에 사용할 단어를 입력하세요</source>
        <translation>Type a word for the game</translation>
    </message>
    <message>
        <source>게임 단어</source>
        <translation>Game word</translation>
    </message>
    <message>
        <source>게임에 사용되는 데이터가 없습니다!.</source>
        <translation>The game&apos;s word file is missing!</translation>
    </message>
    <message>
        <source>치명적인 오류!</source>
        <translation>Fatal error!</translation>
    </message>
    <message>
        <source>단문 연습에 필요한 파일이 없습니다.</source>
        <translation>The files for short-sentence practice are missing.</translation>
    </message>
    <message>
        <source>파일에서 읽기</source>
        <translation>Read from file</translation>
    </message>
    <message>
        <source>파일에서 읽기(&amp;F)</source>
        <translation>Read from &amp;file</translation>
    </message>
    <message>
        <source>UTF-8이나 CP949로 쓴 텍스트 파일을 읽어 옵니다</source>
        <translation>Reads a text file written in UTF-8 or CP949</translation>
    </message>
    <message>
        <source>장문으로 읽을 파일</source>
        <translation>File to read as a long text</translation>
    </message>
    <message>
        <source>텍스트 파일 (*.txt);;모든 파일 (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>%1 파일을 열지 못했습니다.</source>
        <translation>%1 could not be opened.</translation>
    </message>
</context>
<context>
    <name>editor::frmAddSel</name>
    <message>
        <source>단문과 장문 그리고 게임에 사용될 데이터를 입력합니다.</source>
        <translation>Add your own short sentences, long texts and game words.</translation>
    </message>
    <message>
        <source>단문 추가</source>
        <translation>Add short sentences</translation>
    </message>
    <message>
        <source>장문 추가</source>
        <translation>Add a long text</translation>
    </message>
    <message>
        <source>게임 단어 추가</source>
        <translation>Add game words</translation>
    </message>
    <message>
        <source>추가하기</source>
        <translation>Add material</translation>
    </message>
    <message>
        <source>무엇을 추가할지 고르세요.</source>
        <translation>Choose what to add.</translation>
    </message>
</context>
<context>
    <name>game::InvaderGame</name>
    <message>
        <source>빠른 침략자 격퇴</source>
        <translation>Fast invader destroyed</translation>
    </message>
    <message>
        <source>파괴력 센 침략자 격퇴</source>
        <translation>Heavy invader destroyed</translation>
    </message>
    <message>
        <source>동족 속도 증가 마법사 침략자 격퇴</source>
        <translation>Speed wizard destroyed</translation>
    </message>
    <message>
        <source>동족 파괴력 증가 마법사 침략자 격퇴</source>
        <translation>Power wizard destroyed</translation>
    </message>
    <message>
        <source>옆의 동족 하나도 같이 죽음</source>
        <translation>Its neighbor went down with it</translation>
    </message>
    <message>
        <source>화면의 모든 동족을 죽임</source>
        <translation>Every invader on the screen destroyed</translation>
    </message>
    <message>
        <source>동족을 느려지게 만듦</source>
        <translation>The invaders slow down</translation>
    </message>
    <message>
        <source>보호막 증가</source>
        <translation>Shield boosted</translation>
    </message>
    <message>
        <source>동족 속도 증가</source>
        <translation>The invaders speed up!</translation>
    </message>
    <message>
        <source>동족 파워 증가</source>
        <translation>The invaders grow stronger!</translation>
    </message>
    <message>
        <source>그런 침략자는 없음! 잘못된 발사!!</source>
        <translation>No such invader! Missed!</translation>
    </message>
    <message>
        <source>다음 단계로 넘어갑니다.</source>
        <translation>On to the next level.</translation>
    </message>
    <message>
        <source>게임이 끝났습니다.

점수 : %1</source>
        <translation>Game over.

Score: %1</translation>
    </message>
    <message>
        <source>현재 진행중인 게임을 종료합니다.</source>
        <translation>The game in progress ends now.</translation>
    </message>
</context>
<context>
    <name>game::frmGame</name>
    <message>
        <source>게임을 통해서 자판을 보다 재미있게 익힐 수 있습니다.
각 단계별로 난이도가 높아집니다.</source>
        <translation>Learn the keys the fun way: type the falling words.
Each level is harder than the last.</translation>
    </message>
    <message>
        <source>게임</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>전장</source>
        <translation>Battlefield</translation>
    </message>
    <message>
        <source>보호막 </source>
        <translation>Shield </translation>
    </message>
    <message>
        <source>보호막</source>
        <translation>Shield</translation>
    </message>
    <message>
        <source>점수</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>단계</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>단계를 고르면 게임이 그 단계로 진행됩니다</source>
        <translation>Choose a level to play at that level</translation>
    </message>
    <message>
        <source>%1단계</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>시작!(&amp;S)</source>
        <translation>&amp;Start!</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>점수보기</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>발사할 낱말</source>
        <translation>Word to fire</translation>
    </message>
    <message>
        <source>게임 단계</source>
        <translation>Game level</translation>
    </message>
</context>
<context>
    <name>game::frmGameScore</name>
    <message>
        <source>순위</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>점수</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>단계</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>점수판</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>확인(Enter)</source>
        <translation>OK (Enter)</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1위 비어 있음</source>
        <translation>Rank %1, empty</translation>
    </message>
    <message>
        <source>%1위 %2 %3점 %4단계</source>
        <translation>Rank %1: %2, %3 points, level %4</translation>
    </message>
    <message>
        <source>, 새 기록</source>
        <translation>, new record</translation>
    </message>
</context>
<context>
    <name>keyboard::HandsView</name>
    <message>
        <source>손가락 그림</source>
        <translation>Fingers</translation>
    </message>
</context>
<context>
    <name>keyboard::HeatLegend</name>
    <message>
        <source>색 설명</source>
        <translation>Colour key</translation>
    </message>
    <message>
        <source>빗금: 기록이 적음, 빨강 %1부터 초록 %2까지</source>
        <translation>Hatched: too few presses; red at %1 to green at %2</translation>
    </message>
    <message>
        <source>적음</source>
        <translation>Few</translation>
    </message>
</context>
<context>
    <name>keyboard::KeyDrill</name>
    <message>
        <source>손가락 안내</source>
        <translation>Finger guide</translation>
    </message>
    <message>
        <source>%1으로 누르세요.</source>
        <translation>Use your %1.</translation>
    </message>
    <message>
        <source>%1로 누르세요.</source>
        <translation>Use your %1.</translation>
    </message>
</context>
<context>
    <name>keyboard::KeyboardModel</name>
    <message>
        <source>왼손 새끼손가락</source>
        <translation>left little finger</translation>
    </message>
    <message>
        <source>왼손 약지</source>
        <translation>left ring finger</translation>
    </message>
    <message>
        <source>왼손 중지</source>
        <translation>left middle finger</translation>
    </message>
    <message>
        <source>왼손 검지</source>
        <translation>left index finger</translation>
    </message>
    <message>
        <source>왼손 엄지</source>
        <translation>left thumb</translation>
    </message>
    <message>
        <source>오른손 엄지</source>
        <translation>right thumb</translation>
    </message>
    <message>
        <source>오른손 검지</source>
        <translation>right index finger</translation>
    </message>
    <message>
        <source>오른손 중지</source>
        <translation>right middle finger</translation>
    </message>
    <message>
        <source>오른손 약지</source>
        <translation>right ring finger</translation>
    </message>
    <message>
        <source>오른손 새끼손가락</source>
        <translation>right little finger</translation>
    </message>
    <message>
        <source>기본자리 익히기</source>
        <translation>Home row</translation>
    </message>
    <message>
        <source>왼손 윗줄 익히기</source>
        <translation>Left top row</translation>
    </message>
    <message>
        <source>검지자리 익히기</source>
        <translation>Index fingers</translation>
    </message>
    <message>
        <source>오른손 윗줄 익히기</source>
        <translation>Right top row</translation>
    </message>
    <message>
        <source>왼손 아랫줄 익히기</source>
        <translation>Left bottom row</translation>
    </message>
    <message>
        <source>오른손 아랫줄 익히기</source>
        <translation>Right bottom row</translation>
    </message>
    <message>
        <source>왼손 쌍자음 익히기</source>
        <translation>Double consonants</translation>
    </message>
    <message>
        <source>나머지 윗줄 익히기</source>
        <translation>Rest of the top row</translation>
    </message>
    <message>
        <source>숫자/기호글쇠 익히기</source>
        <translation>Numbers and symbols</translation>
    </message>
</context>
<context>
    <name>keyboard::frmKeyboard</name>
    <message>
        <source>키보드 위에 각 글쇠의 위치를 익힙니다. 가장 중요한 것은 지정된 손가락을 사용해야 한다는 점입니다. 파란 색으로 표시된 글쇠를 누릅니다.</source>
        <translation>Learn where every key is. Above all, press each key with the finger shown for it. Press the key marked in blue.</translation>
    </message>
    <message>
        <source>키보드 익히기</source>
        <translation>Key drill</translation>
    </message>
    <message>
        <source>누를 글자</source>
        <translation>Character to type</translation>
    </message>
    <message>
        <source>옳은 글쇠 :</source>
        <translation>Correct:</translation>
    </message>
    <message>
        <source>옳은 글쇠</source>
        <translation>Correct keys</translation>
    </message>
    <message>
        <source>틀린 글쇠 :</source>
        <translation>Wrong:</translation>
    </message>
    <message>
        <source>틀린 글쇠</source>
        <translation>Wrong keys</translation>
    </message>
    <message>
        <source>손가락 안내</source>
        <translation>Finger guide</translation>
    </message>
    <message>
        <source>손가락 그림</source>
        <translation>Hands</translation>
    </message>
    <message>
        <source>단계</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>단계를 고릅니다</source>
        <translation>Choose a level</translation>
    </message>
    <message>
        <source>다음 단계로 넘어갑니다.</source>
        <translation>On to the next level.</translation>
    </message>
    <message>
        <source>키보드 익히기가 끝났습니다.</source>
        <translation>You have finished the key drill.</translation>
    </message>
    <message>
        <source>누를 글자 %1, </source>
        <translation>Type %1. </translation>
    </message>
    <message>
        <source>빈칸</source>
        <translation>space</translation>
    </message>
    <message>
        <source>왼쪽 Shift와 함께 </source>
        <translation>Hold the left Shift key. </translation>
    </message>
    <message>
        <source>오른쪽 Shift와 함께 </source>
        <translation>Hold the right Shift key. </translation>
    </message>
    <message>
        <source>글쇠 색(&amp;H)</source>
        <translation>&amp;Heat map</translation>
    </message>
    <message>
        <source>글쇠 색</source>
        <translation>Heat map</translation>
    </message>
    <message>
        <source>글쇠마다 정확도나 빠르기를 색으로 보여 줍니다</source>
        <translation>Colours each key by its accuracy or its speed</translation>
    </message>
    <message>
        <source>끄기</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>정확도</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>learning::Course</name>
    <message>
        <source>새 글쇠: %1</source>
        <translation>New key: %1</translation>
    </message>
</context>
<context>
    <name>learning::HeatMap</name>
    <message>
        <source>%1타</source>
        <translation>%1 KPM</translation>
    </message>
</context>
<context>
    <name>learning::KeyBars</name>
    <message>
        <source>익힌 글쇠</source>
        <translation>Keys learnt</translation>
    </message>
    <message>
        <source>익힌 글쇠 %1개: %2</source>
        <translation>%1 keys learnt: %2</translation>
    </message>
    <message>
        <source>; 집중 글쇠 </source>
        <translation>; focus key </translation>
    </message>
    <message>
        <source>; 다음에 열릴 글쇠 </source>
        <translation>; next key to open </translation>
    </message>
    <message>
        <source>%1: 익음 %2</source>
        <translation>%1: known %2</translation>
    </message>
    <message>
        <source> (집중 글쇠)</source>
        <translation> (focus key)</translation>
    </message>
    <message>
        <source>다음에 열릴 글쇠: </source>
        <translation>Next key to open: </translation>
    </message>
</context>
<context>
    <name>learning::KeyRecord</name>
    <message>
        <source>%1: 아직 기록이 적음</source>
        <translation>%1: too few presses yet</translation>
    </message>
    <message>
        <source>%1: 정확도 %2%</source>
        <translation>%1: %2% accurate</translation>
    </message>
    <message>
        <source>, 평균 %1초</source>
        <translation>, %1 s on average</translation>
    </message>
    <message>
        <source>, 자주 %1(으)로 잘못 누름</source>
        <translation>, often mistyped as %1</translation>
    </message>
    <message>
        <source>%1 대신 %2: %3번</source>
        <translation>%2 for %1: %3 times</translation>
    </message>
</context>
<context>
    <name>learning::KeyStatsPage</name>
    <message>
        <source>%1초</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>14일 동안 기록 없음</source>
        <translation>No presses in 14 days</translation>
    </message>
    <message>
        <source>14일 동안 하루: %1</source>
        <translation>One day in 14: %1</translation>
    </message>
    <message>
        <source>14일 동안 %1 그대로</source>
        <translation>Steady at %1 over 14 days</translation>
    </message>
    <message>
        <source>14일 동안 %1에서 %2로</source>
        <translation>From %1 to %2 over 14 days</translation>
    </message>
    <message>
        <source>글쇠마다의 정확도와 빠르기를 색으로 보여 줍니다. 자판에서 방향키로 글쇠를 고르면 그 글쇠의 기록이 나옵니다.</source>
        <translation>Shows the accuracy and speed of each key in colour. Pick a key on the board with the arrow keys to see its record.</translation>
    </message>
    <message>
        <source>글쇠 통계</source>
        <translation>Key statistics</translation>
    </message>
    <message>
        <source>자판</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>한글 자판</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>영문 자판</source>
        <translation>English</translation>
    </message>
    <message>
        <source>글쇠 색(&amp;H)</source>
        <translation>&amp;Heat map</translation>
    </message>
    <message>
        <source>글쇠 색</source>
        <translation>Heat map</translation>
    </message>
    <message>
        <source>정확도</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>글쇠 색 지도</source>
        <translation>Key heat map</translation>
    </message>
    <message>
        <source>방향키로 글쇠를 고르면 기록을 보여 줍니다</source>
        <translation>Pick a key with the arrow keys to see its record</translation>
    </message>
    <message>
        <source>자주 틀리는 글쇠(&amp;C)</source>
        <translation>&amp;Common mistakes</translation>
    </message>
    <message>
        <source>자주 틀리는 글쇠</source>
        <translation>Common mistakes</translation>
    </message>
    <message>
        <source>약한 글쇠(&amp;W)</source>
        <translation>&amp;Weak keys</translation>
    </message>
    <message>
        <source>약한 글쇠</source>
        <translation>Weak keys</translation>
    </message>
    <message>
        <source>글쇠</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>평균</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>14일</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>최근 %1번 가운데 맞게 누른 몫</source>
        <translation>Share of the last %1 presses that were right</translation>
    </message>
    <message>
        <source>앞 글쇠에서 이 글쇠까지 걸린 평균 시간</source>
        <translation>Mean time from the key before to this key</translation>
    </message>
    <message>
        <source>14일 동안 날마다의 정확도</source>
        <translation>Accuracy on each of the last 14 days</translation>
    </message>
    <message>
        <source>CSV로 내보내기(&amp;E)...</source>
        <translation>&amp;Export CSV...</translation>
    </message>
    <message>
        <source>글쇠 기록 전체를 CSV 파일로 씁니다</source>
        <translation>Writes the whole key record to a CSV file</translation>
    </message>
    <message>
        <source>%1: 최근 정확도 %2, 평균 %3; %4</source>
        <translation>%1: recent accuracy %2, mean %3; %4</translation>
    </message>
    <message>
        <source>아직 글쇠마다 %1번 넘게 친 기록이 없습니다. 연습할수록 약한 글쇠가 여기 나옵니다.</source>
        <translation>No key has been pressed more than %1 times yet. The more you practise, the more weak keys show here.</translation>
    </message>
    <message>
        <source>아직 없습니다</source>
        <translation>None yet</translation>
    </message>
    <message>
        <source>글쇠기록</source>
        <translation>key-record</translation>
    </message>
    <message>
        <source>글쇠 기록 내보내기</source>
        <translation>Export key record</translation>
    </message>
    <message>
        <source>글쇠 기록을 %1에 썼습니다.</source>
        <translation>The key record was written to %1.</translation>
    </message>
    <message>
        <source>%1에 쓸 수 없습니다. 다른 곳을 고르십시오.</source>
        <translation>Cannot write to %1. Please choose another place.</translation>
    </message>
    <message>
        <source>정확도</source>
        <comment>weak keys column heading</comment>
        <translation>Right</translation>
    </message>
</context>
<context>
    <name>learning::LearnerFile</name>
    <message>
        <source>글쇠 기록 파일이 손상되어 읽을 수 없습니다. 파일을 %1(으)로 옮겨 두고 새 기록을 시작합니다.</source>
        <translation>The key record file is damaged and cannot be read. It has been moved to %1, and a new record begins.</translation>
    </message>
    <message>
        <source>글쇠 기록 파일이 손상되어 읽을 수 없고 옮겨 둘 수도 없습니다. 새 기록을 시작합니다.</source>
        <translation>The key record file is damaged; it can be neither read nor moved aside. A new record begins.</translation>
    </message>
    <message>
        <source>글쇠 기록을 저장하지 못했습니다. 다음에 다시 저장해 봅니다.</source>
        <translation>The key record could not be saved. Kerovan will try again later.</translation>
    </message>
</context>
<context>
    <name>learning::Progress</name>
    <message>
        <source>정확도 %1%: %2%에 못 미쳐 이 단계를 다시 합니다.</source>
        <translation>Accuracy %1%: below %2%, so this level runs again.</translation>
    </message>
    <message>
        <source>%1초</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1분</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1분 %2초</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1시간</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1시간 %2분</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1쪽</source>
        <translation>page %1</translation>
    </message>
    <message>
        <source>%1: %2, %3타/분 (%4자/분), 정확도 %5%</source>
        <translation>%1: %2, %3 KPM (%4 characters per minute), accuracy %5%</translation>
    </message>
    <message>
        <source>%1 %2타/분, %3%</source>
        <translation>%1 %2 KPM, %3%</translation>
    </message>
    <message>
        <source>새 최고 기록</source>
        <translation>New best</translation>
    </message>
    <message>
        <source>최고</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>틀린 글쇠 없음</source>
        <translation>No key missed</translation>
    </message>
    <message>
        <source>많이 틀린 글쇠 </source>
        <translation>Keys missed most: </translation>
    </message>
</context>
<context>
    <name>learning::StatsExport</name>
    <message>
        <source>--export-stats 다음에 파일 이름(표준 출력은 -)이 있어야 합니다.</source>
        <translation>--export-stats needs a file name after it (- for standard output).</translation>
    </message>
    <message>
        <source>--user 다음에 사용자 이름이 있어야 합니다.</source>
        <translation>--user needs a learner&apos;s name after it.</translation>
    </message>
    <message>
        <source>kerovan: 현재 사용자가 없습니다. --user 이름으로 사용자를 고르세요.
</source>
        <translation>kerovan: there is no current learner. Choose one with --user NAME.
</translation>
    </message>
    <message>
        <source>kerovan: &apos;%1&apos;(이)라는 사용자가 없습니다.
</source>
        <translation>kerovan: there is no learner called &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>kerovan: 글쇠 기록 파일 %1을(를) 읽을 수 없습니다.
</source>
        <translation>kerovan: cannot read the key record file %1.
</translation>
    </message>
    <message>
        <source>kerovan: %1에 쓸 수 없습니다.
</source>
        <translation>kerovan: cannot write to %1.
</translation>
    </message>
</context>
<context>
    <name>learning::WordStock</name>
    <message>
        <source>한국어 맞춤법 사전(hunspell-ko)이 없어 프로그램의 낱말로만 연습합니다.</source>
        <translation>The Korean spelling dictionary (hunspell-ko) is not installed, so you practice with Kerovan&apos;s own words only.</translation>
    </message>
    <message>
        <source>영어 맞춤법 사전(hunspell-en-us)이 없어 프로그램의 낱말로만 연습합니다.</source>
        <translation>The English spelling dictionary (hunspell-en-us) is not installed, so you practice with Kerovan&apos;s own words only.</translation>
    </message>
</context>
<context>
    <name>learning::frmCourse</name>
    <message>
        <source>익힌 글쇠로만 된 낱말을 칩니다. 가장 덜 익은 글쇠가 자주 나오고, 익힌 글쇠가 모두 빠르고 정확해지면 새 글쇠가 열립니다.</source>
        <translation>Type words of the keys learnt so far, the least known most often. When all are fast and accurate, a new key opens.</translation>
    </message>
    <message>
        <source>맞춤 연습</source>
        <translation>Adaptive practice</translation>
    </message>
    <message>
        <source>글쇠판</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>지난 줄: 속도 %1타/분, 정확도 %2</source>
        <translation>Last line: speed %1 KPM, accuracy %2</translation>
    </message>
    <message>
        <source>누를 글쇠 </source>
        <translation>Key to press </translation>
    </message>
    <message>
        <source>다음에 열릴 글쇠: </source>
        <translation>Next key to open: </translation>
    </message>
    <message>
        <source>모든 글쇠가 열렸습니다.</source>
        <translation>All keys are open.</translation>
    </message>
    <message>
        <source>
목표: %1타/분, 정확도 %2%</source>
        <translation>
Target: %1 KPM, accuracy %2%</translation>
    </message>
    <message>
        <source>준비 중: 연습할 낱말을 읽고 있습니다.</source>
        <translation>Getting ready: reading the practice words.</translation>
    </message>
    <message>
        <source>집중 글쇠 </source>
        <translation>Focus key </translation>
    </message>
</context>
<context>
    <name>practice::CheckLabel</name>
    <message>
        <source>연습할 글 없음</source>
        <translation>Nothing to practice</translation>
    </message>
    <message>
        <source>빈칸</source>
        <translation>space</translation>
    </message>
    <message>
        <source>%1번째 글자 %2 틀림</source>
        <translation>character %1, %2, wrong</translation>
    </message>
    <message>
        <source>틀린 글자 없음</source>
        <translation>no mistakes</translation>
    </message>
</context>
<context>
    <name>practice::PracticeFiles</name>
    <message>
        <source>치명적인 오류</source>
        <translation>Fatal error</translation>
    </message>
    <message>
        <source>단문 연습에 필요한 파일이 없습니다.</source>
        <translation>The files for short-sentence practice are missing.</translation>
    </message>
    <message>
        <source>장문 연습에 필요한 파일이 없습니다.</source>
        <translation>The files for long-text practice are missing.</translation>
    </message>
    <message>
        <source>낱말 게임에 필요한 파일이 없습니다.</source>
        <translation>The word file for the game is missing.</translation>
    </message>
</context>
<context>
    <name>practice::ResultPanel</name>
    <message>
        <source>연습 결과</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>practice::ShortLevels</name>
    <message>
        <source>기본자리 단문 연습</source>
        <translation>Home row</translation>
    </message>
    <message>
        <source>왼손 윗줄 단문 연습</source>
        <translation>Left top row</translation>
    </message>
    <message>
        <source>검지자리 단문 연습</source>
        <translation>Index fingers</translation>
    </message>
    <message>
        <source>오른손 윗줄 단문 연습</source>
        <translation>Right top row</translation>
    </message>
    <message>
        <source>왼손 아랫줄 단문 연습</source>
        <translation>Left bottom row</translation>
    </message>
    <message>
        <source>오른손 아랫줄 단문 연습</source>
        <translation>Right bottom row</translation>
    </message>
    <message>
        <source>왼손 쌍자음 단문 연습</source>
        <translation>Double consonants</translation>
    </message>
    <message>
        <source>나머지 윗줄 단문 연습</source>
        <translation>Rest of the top row</translation>
    </message>
    <message>
        <source>명언으로 단문 연습</source>
        <translation>Famous sayings</translation>
    </message>
    <message>
        <source>속담으로 단문 연습</source>
        <translation>Proverbs</translation>
    </message>
    <message>
        <source>내 문장</source>
        <translation>My sentences</translation>
    </message>
</context>
<context>
    <name>practice::SpokenResult</name>
    <message>
        <source>속도 분당 %1타</source>
        <translation>speed %1 keystrokes per minute</translation>
    </message>
    <message>
        <source>정확도 %1</source>
        <translation>accuracy %1</translation>
    </message>
    <message>
        <source>다음 글: %1</source>
        <translation>next: %1</translation>
    </message>
</context>
<context>
    <name>practice::frmLong</name>
    <message>
        <source>하나의 완성된 글을 입력합니다.</source>
        <translation>Type a whole text, page by page.</translation>
    </message>
    <message>
        <source>다른 글 선택</source>
        <translation>Choose another text</translation>
    </message>
    <message>
        <source>속  도 : %1<byte value="xd"/>
정확도 : %2</source>
        <translation>Speed: %1<byte value="xd"/>
Accuracy: %2</translation>
    </message>
    <message>
        <source>연습 결과</source>
        <translation>Your result</translation>
    </message>
    <message numerus="yes">
        <source>이 장문 연습을 %n회 더 반복하시겠습니까?</source>
        <translation>
            <numerusform>Practice this text %n more time?</numerusform>
            <numerusform>Practice this text %n more times?</numerusform>
        </translation>
    </message>
    <message>
        <source>끝났습니다.<byte value="xd"/>
다른 글로 연습을 계속하시겠습니까?</source>
        <translation>You have reached the end.<byte value="xd"/>
Go on with another text?</translation>
    </message>
    <message>
        <source>장문연습</source>
        <translation>Long texts</translation>
    </message>
    <message>
        <source>다른 글 선택(&amp;O)</source>
        <translation>&amp;Other text</translation>
    </message>
    <message>
        <source>처음부터(&amp;R)</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>처음부터</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>이 글을 첫 쪽부터 다시 합니다</source>
        <translation>Starts this text again from its first page</translation>
    </message>
    <message>
        <source>지난 쪽 결과</source>
        <translation>Result of the last page</translation>
    </message>
    <message>
        <source>%1: %2쪽부터 이어서 합니다.</source>
        <translation>%1: going on from page %2.</translation>
    </message>
    <message>
        <source>첫 쪽부터 하려면 &apos;처음부터&apos;를 누르세요.</source>
        <translation>Press Restart to begin at the first page.</translation>
    </message>
    <message>
        <source>%1: 하던 글을 다시 엽니다.</source>
        <translation>%1: the text you left is open again.</translation>
    </message>
    <message>
        <source>첫 쪽부터 다시 합니다.</source>
        <translation>Starting again from the first page.</translation>
    </message>
</context>
<context>
    <name>practice::frmLongSel</name>
    <message>
        <source>글 선택</source>
        <translation>Choose a text</translation>
    </message>
    <message>
        <source>글 목록</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>practice::frmShort</name>
    <message>
        <source>키보드의 자리별 낱말과 속담과 명언을 통해서 자판에 익숙해 지게 합니다.  입력에 따라 속도와 정확도가 나타납니다.</source>
        <translation>Get used to the keyboard with words for each part of it, then sayings and proverbs. Your speed and accuracy show as you type.</translation>
    </message>
    <message>
        <source>단계</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>단계를 조절합니다</source>
        <translation>Choose a level</translation>
    </message>
    <message>
        <source>다음 단계로 넘어갑니다.</source>
        <translation>On to the next level.</translation>
    </message>
    <message>
        <source>단문연습이 끝났습니다.<byte value="xd"/>
<byte value="xd"/>
다시 명언에서부터 연습을 하시겠습니까?<byte value="xd"/>
&apos;아니요&apos;를 선택하면 장문연습으로 갑니다.</source>
        <translation>You have finished the short sentences.<byte value="xd"/>
<byte value="xd"/>
Start again from the famous sayings?<byte value="xd"/>
Choose No to go on to the long texts.</translation>
    </message>
    <message>
        <source>단문연습</source>
        <translation>Short sentences</translation>
    </message>
    <message>
        <source>지난 단계 결과</source>
        <translation>Result of the last level</translation>
    </message>
    <message>
        <source>내 문장을 다시 연습합니다.</source>
        <translation>Your own sentences once more.</translation>
    </message>
</context>
<context>
    <name>shell::CommandLine</name>
    <message>
        <source>사용법: kerovan [-h|--help] [--version] [--scale 크기] [--lang ko|en]
두벌식 한글과 영문 타자 연습 프로그램 Kerovan을 시작합니다.

  -h, --help     이 도움말을 보이고 끝냅니다
      --version  판 번호를 보이고 끝냅니다
      --scale 크기  이번 실행의 화면 크기: 100, 125, 150, 175, 200(%) 또는 auto
      --lang ko|en  이번 실행의 화면 언어: 한국어(ko) 또는 영어(en). 없으면
                 사용자설정의 화면 언어를, 그것도 자동이면 데스크톱의 언어를 따릅니다
      --export-stats 파일 [--user 이름]
                 글쇠 기록을 CSV로 씁니다(파일이 -이면 표준 출력). 창을 열지 않습니다

Qt의 선택(-platform 이름, -display 화면 등)도 받습니다.
</source>
        <translation>Usage: kerovan [-h|--help] [--version] [--scale SIZE] [--lang ko|en]
Starts Kerovan, the typing tutor for Korean (two-set Hangul) and English.

  -h, --help     show this help and exit
      --version  show the version and exit
      --scale SIZE   window size for this run: 100, 125, 150, 175, 200 (%) or auto
      --lang ko|en   interface language for this run: Korean (ko) or English (en);
                 without it, the one chosen in Settings (Automatic: the desktop&apos;s)
      --export-stats FILE [--user NAME]
                 write the key record as CSV (FILE - for standard output), without a window

Qt&apos;s own options (-platform NAME, -display DISPLAY and others) are accepted too.
</translation>
    </message>
    <message>
        <source>kerovan: 보여 줄 화면이 없습니다(DISPLAY도 WAYLAND_DISPLAY도 비어 있습니다). 실행할 수 없습니다
</source>
        <translation>kerovan: there is no display to show the program on (neither DISPLAY nor WAYLAND_DISPLAY is set); cannot start
</translation>
    </message>
</context>
<context>
    <name>shell::DataFolder</name>
    <message>
        <source> 외 %1개</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>연습 파일이 새 판으로 바뀌었습니다.<byte value="xd"/>
</source>
        <translation>The practice files have been updated to a new version.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
새로 받은 파일: </source>
        <translation><byte value="xd"/>
New or updated: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
직접 고친 파일은 고친 그대로 두었습니다: </source>
        <translation><byte value="xd"/>
Your own edits were kept in: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
기록하지 못한 파일: </source>
        <translation><byte value="xd"/>
Could not be written: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
다음에 시작할 때 다시 받습니다.</source>
        <translation><byte value="xd"/>
They will be copied again at the next start.</translation>
    </message>
</context>
<context>
    <name>shell::Helpers</name>
    <message>
        <source>설정과 연습 기록을 저장할 수 없습니다.<byte value="xd"/>
연습은 계속할 수 있지만, 프로그램을 닫으면 오늘의 기록은 남지 않습니다.</source>
        <translation>Your settings and practice records cannot be saved.<byte value="xd"/>
You can go on practicing, but today&apos;s records will be lost when Kerovan closes.</translation>
    </message>
    <message>
        <source>저장할 곳: %1</source>
        <translation>Location: %1</translation>
    </message>
    <message>
        <source>저장할 수 없음</source>
        <translation>Cannot save</translation>
    </message>
    <message>
        <source>README 파일이 없습니다.<byte value="xd"/>
<byte value="xd"/>
찾아본 곳: %1</source>
        <translation>The README file is missing.<byte value="xd"/>
<byte value="xd"/>
Looked in: %1</translation>
    </message>
    <message>
        <source>README 파일을 열 수 없습니다.<byte value="xd"/>
문서를 여는 프로그램이 없거나 열지 못했습니다.<byte value="xd"/>
<byte value="xd"/>
파일: %1</source>
        <translation>The README file cannot be opened.<byte value="xd"/>
There is no program to open documents, or it failed.<byte value="xd"/>
<byte value="xd"/>
File: %1</translation>
    </message>
</context>
<context>
    <name>shell::ShellText</name>
    <message>
        <source>%1 타/분</source>
        <translation>%1 KPM</translation>
    </message>
    <message>
        <source>사용자</source>
        <translation>Learner</translation>
    </message>
</context>
<context>
    <name>shell::Startup</name>
    <message>
        <source>README파일이 없습니다. 실행할 수 없습니다</source>
        <translation>The README file is missing. Kerovan cannot start.</translation>
    </message>
    <message>
        <source>더 많은 양의 예제 파일을 다운받으시겠습니까?</source>
        <translation>Would you like to download more example texts?</translation>
    </message>
</context>
<context>
    <name>shell::StatusPanel</name>
    <message>
        <source>전체</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Kerovan 시작 후 경과한 시간</source>
        <translation>Time since Kerovan started</translation>
    </message>
    <message>
        <source>속  도</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>글쇠의 입력 속도</source>
        <translation>Typing speed, in keystrokes per minute</translation>
    </message>
    <message>
        <source>과정</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>각 과정의 시작 후 경과시간</source>
        <translation>Time since this lesson started</translation>
    </message>
    <message>
        <source>정확도</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>이번 실행에서 친 글쇠 전체의 정확도</source>
        <translation>Accuracy of every key typed since Kerovan started</translation>
    </message>
</context>
<context>
    <name>shell::frmSplash</name>
    <message>
        <source>Kerovan 시작</source>
        <translation>Kerovan</translation>
    </message>
    <message>
        <source>이용자 선택</source>
        <translation>Choose a learner</translation>
    </message>
    <message>
        <source>확인(Enter)</source>
        <translation>OK (Enter)</translation>
    </message>
    <message>
        <source>이용자 관리(&amp;U)</source>
        <translation>&amp;Manage learners</translation>
    </message>
    <message>
        <source>이용자 선택: %1</source>
        <translation>Choose a learner: %1</translation>
    </message>
</context>
<context>
    <name>shell::mdiMain</name>
    <message>
        <source>사용자</source>
        <translation>Learner</translation>
    </message>
    <message>
        <source>두 번 눌러 이용자를 바꿉니다.</source>
        <translation>Double-click to change the learner.</translation>
    </message>
    <message>
        <source>원래 크기로</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>두 번 눌러 원래 크기로 돌아갑니다.</source>
        <translation>Double-click to restore the window.</translation>
    </message>
    <message>
        <source>도움말을 출력하는 곳</source>
        <translation>Hints appear here</translation>
    </message>
    <message>
        <source>도움말이 출력됩니다.</source>
        <translation>Hints about the open pane appear here.</translation>
    </message>
    <message>
        <source>시작하기 전에</source>
        <translation>Before you start</translation>
    </message>
    <message>
        <source>준비</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>키보드익히기</source>
        <translation>Learn the keys with a key drill</translation>
    </message>
    <message>
        <source>키보드연습</source>
        <translation>Key drill</translation>
    </message>
    <message>
        <source>단문연습</source>
        <translation>Short sentences</translation>
    </message>
    <message>
        <source>장문연습</source>
        <translation>Long texts</translation>
    </message>
    <message>
        <source>타자게임</source>
        <translation>A typing game</translation>
    </message>
    <message>
        <source>게임</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>학습상황</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>사용자설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>추가하기</source>
        <translation>Add material</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>작게 보이기</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>준비</source>
        <comment>caption under the pane button</comment>
        <translation>Guide</translation>
    </message>
    <message>
        <source>키보드연습</source>
        <comment>caption under the pane button</comment>
        <translation>Key drill</translation>
    </message>
    <message>
        <source>단문연습</source>
        <comment>caption under the pane button</comment>
        <translation>Sentences</translation>
    </message>
    <message>
        <source>장문연습</source>
        <comment>caption under the pane button</comment>
        <translation>Texts</translation>
    </message>
    <message>
        <source>게임</source>
        <comment>caption under the pane button</comment>
        <translation>Game</translation>
    </message>
    <message>
        <source>학습상황</source>
        <comment>caption under the pane button</comment>
        <translation>Progress</translation>
    </message>
    <message>
        <source>사용자설정</source>
        <comment>caption under the pane button</comment>
        <translation>Settings</translation>
    </message>
    <message>
        <source>추가하기</source>
        <comment>caption under the pane button</comment>
        <translation>Editor</translation>
    </message>
    <message>
        <source>종료</source>
        <comment>caption under the pane button</comment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>사용자 바꾸기</source>
        <translation>Change learner</translation>
    </message>
    <message>
        <source>사용자 바꾸기: %1</source>
        <translation>Change learner: %1</translation>
    </message>
    <message>
        <source>맞춤 연습</source>
        <translation>Adaptive practice</translation>
    </message>
    <message>
        <source>맞춤연습</source>
        <translation>Adaptive practice</translation>
    </message>
    <message>
        <source>맞춤연습</source>
        <comment>caption under the pane button</comment>
        <translation>Adaptive</translation>
    </message>
</context>
<context>
    <name>users::GuidePages</name>
    <message>
        <source>타자를 할 때에는 자세를 바르게 합니다.</source>
        <translation>Sit up straight when you type.</translation>
    </message>
    <message>
        <source>타자는 손가락과 손목, 팔꿈치와 어깨가 단순한 움직임을 오랫동안 되풀이하는 일이어서 생각보다 몸을 쉽게 지치게 합니다. 바른 자세를 익혀 두면 피로가 훨씬 적습니다.</source>
        <translation>Typing repeats the same small movements of the fingers, wrists, elbows and shoulders for a long time, and it tires the body sooner than you would think. A good posture, learned early, saves you much of that strain.</translation>
    </message>
    <message>
        <source>팔꿈치는 키보드와 같은 높이에 두거나 조금 더 높게 둡니다. 어깨에 힘을 빼고 팔을 자연스럽게 내리면 팔꿈치가 알맞은 자리에 옵니다.</source>
        <translation>Keep your elbows level with the keyboard or a little higher. Relax your shoulders and let your arms hang naturally, and your elbows will be in the right place.</translation>
    </message>
    <message>
        <source>키보드와 몸 사이에는 손목을 내려놓고 쉴 만한 여유를 둡니다. 손목을 책상 모서리에 눌러 대거나 공중에 든 채로 오래 치면 손목이 쉽게 아픕니다.</source>
        <translation>Leave room between the keyboard and yourself to rest your wrists. Wrists pressed against the edge of the desk, or held up in the air for a long time, soon start to hurt.</translation>
    </message>
    <message>
        <source>모니터는 눈높이보다 조금 낮게 놓고, 의자는 발바닥이 바닥에 가볍게 닿을 만큼의 높이로 맞춥니다. 허리를 펴고 등받이에 등을 붙여 앉습니다.</source>
        <translation>Place the screen a little below eye level, and set your chair so that your feet rest flat on the floor. Sit with your back straight against the backrest.</translation>
    </message>
    <message>
        <source>손가락을 모두 사용합니다.</source>
        <translation>Use all ten fingers.</translation>
    </message>
    <message>
        <source>타자를 칠 때에는 열 손가락을 모두 씁니다. 글쇠마다 맡은 손가락이 정해져 있는데, 이 약속을 지켜야 키보드를 보지 않고도 빠르게 칠 수 있습니다.</source>
        <translation>Type with all ten fingers. Every key belongs to one finger, and only if you keep to that can you type fast without looking at the keyboard.</translation>
    </message>
    <message>
        <source>처음 배우는 사람 가운데에는 두 손가락이나 네 손가락으로 글쇠를 찾아 누르는 사람이 많습니다. 그렇게 굳은 버릇으로는 좀처럼 빨라지지 않으니, 어색하더라도 처음부터 손가락마다 정해진 글쇠를 누르도록 합니다.</source>
        <translation>Many beginners hunt for the keys with two or four fingers. A habit like that rarely gets any faster, so press every key with its own finger from the very start, even if it feels awkward at first.</translation>
    </message>
    <message>
        <source>가운뎃줄 한가운데에 있는 ㄹ과 ㅓ 글쇠에는 손끝으로 느낄 수 있는 작은 돌기가 있습니다. 두 검지를 이 글쇠에 올려놓고 나머지 손가락을 옆 글쇠에 차례로 놓은 모양이 기본자리입니다.</source>
        <translation>The ㄹ and ㅓ keys (F and J) in the middle of the home row have small bumps you can feel with your fingertips. Rest your index fingers on them and the other fingers on the keys beside them, one key each: that is the home position.</translation>
    </message>
    <message>
        <source>타자연습은 꾸준히 하는 것이 좋습니다.</source>
        <translation>Practice a little every day.</translation>
    </message>
    <message>
        <source>타자를 배우는 데에는 남다른 재주나 어려운 지식이 필요하지 않습니다. 손가락이 자판에 익숙해지기만 하면 누구나 잘 칠 수 있습니다.</source>
        <translation>Learning to type takes no special talent and no hard knowledge. Once your fingers know the keyboard, anyone can type well.</translation>
    </message>
    <message>
        <source>타자에 익숙한 사람은 글쇠를 떠올리지 않고도 생각이나 문서를 그대로 쳐 냅니다. 그래서 종이에 먼저 쓰지 않고 키보드 앞에서 바로 글을 지을 수도 있습니다.</source>
        <translation>A practiced typist types thoughts or a document straight out, without thinking of the keys. You can then write at the keyboard without drafting on paper first.</translation>
    </message>
    <message>
        <source>연습은 날마다 정해진 시간에 하는 것이 가장 좋습니다. 하루 45분쯤 일주일 동안 꾸준히 연습하면 자판을 보지 않고 열 손가락으로 칠 수 있게 됩니다.</source>
        <translation>It is best to practice at a set time every day. About 45 minutes a day for a week is enough to type with ten fingers without looking at the keys.</translation>
    </message>
    <message>
        <source>욕심을 내어 하루에 너무 오래 연습하면 들인 시간만큼 늘지 않고 싫증만 나기 쉽습니다. 정해 둔 시간을 날마다 지키는 것이 가장 빠른 길입니다.</source>
        <translation>Practicing too long in one day does not pay back the hours; it mostly makes you tired of it. Keeping to your set time every day is the fastest way.</translation>
    </message>
    <message>
        <source>Kerovan의 타자연습은 이렇게 진행됩니다.</source>
        <translation>How practice with Kerovan goes</translation>
    </message>
    <message>
        <source>타자 연습은 자판을 익히는 단계와 속도를 높이는 단계로 나뉩니다. Kerovan도 이 두 단계를 따라 연습을 이끌어 갑니다.</source>
        <translation>Learning to type has two stages: learning the keyboard, then building up speed. Kerovan leads you through both.</translation>
    </message>
    <message>
        <source>먼저 기본자리 글쇠를 익히고, 그 글쇠로 된 낱말과 짧은 문장을 치며 간단한 게임도 해 봅니다. 이때에는 연습한 양보다 정해진 시간을 지키는 것이 더 중요합니다.</source>
        <translation>First learn the home row keys, then type words and short sentences made of them, and try the game. At this stage keeping to your set time matters more than how much you type.</translation>
    </message>
    <message>
        <source>글쇠의 자리를 모두 익히면 장문 연습으로 넘어갑니다. 장문 연습은 속도와 정확도를 보여 주므로 스스로 실력을 재어 보고 얼마나 늘었는지 알 수 있습니다.</source>
        <translation>Once you know where every key is, move on to the long texts. They show your speed and accuracy, so you can measure yourself and see how far you have come.</translation>
    </message>
    <message>
        <source>게임은 여러 가지 상황에서 낱말을 치도록 꾸며져 있어 연습과 재미를 함께 줍니다. 실력을 가늠해 보고 싶을 때나 연습이 지루할 때 해 보면 좋습니다.</source>
        <translation>The game has you type words under all kinds of pressure, so it is practice and fun at once. Play it to test yourself, or when practice starts to feel dull.</translation>
    </message>
</context>
<context>
    <name>users::HistoryPage</name>
    <message>
        <source>장문</source>
        <translation>Long text</translation>
    </message>
    <message>
        <source>단문</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>%1 %2쪽</source>
        <translation>%1, page %2</translation>
    </message>
    <message>
        <source>연습 기록</source>
        <translation>Practice history</translation>
    </message>
    <message>
        <source>CSV로 저장(&amp;S)…</source>
        <translation>&amp;Save as CSV…</translation>
    </message>
    <message>
        <source>CSV로 저장</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>모든 기록을 스프레드시트에서 여는 CSV 파일로 저장합니다</source>
        <translation>Saves the whole history as a CSV file for a spreadsheet</translation>
    </message>
    <message>
        <source>끝낸 단계와 쪽, 최근 것부터</source>
        <translation>Finished levels and pages, newest first</translation>
    </message>
    <message>
        <source>끝낸 단계와 쪽마다 날짜, 속도와 정확도가 최근 것부터 남습니다. CSV 파일로 저장할 수 있습니다.</source>
        <translation>Every finished level and page with its date, speed and accuracy, newest first. You can save them as a CSV file.</translation>
    </message>
    <message>
        <source>아직 끝낸 단계나 쪽이 없습니다.</source>
        <translation>No level or page finished yet.</translation>
    </message>
    <message>
        <source>끝낸 단계와 쪽 %1개 (최근 것부터, 1년 넘게 보관)</source>
        <translation>%1 levels and pages finished (newest first, kept for over a year)</translation>
    </message>
    <message>
        <source>연습 기록 저장</source>
        <translation>Save practice history</translation>
    </message>
    <message>
        <source>CSV 파일 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>%1 연습 기록.csv</source>
        <translation>%1 practice history.csv</translation>
    </message>
    <message>
        <source>%1에 저장하지 못했습니다.</source>
        <translation>Could not save to %1.</translation>
    </message>
    <message>
        <source>기록 %1개를 %2에 저장하였습니다.</source>
        <translation>%1 results saved to %2.</translation>
    </message>
    <message>
        <source>날짜</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>연습</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>단계와 글</source>
        <translation>Level or text</translation>
    </message>
    <message>
        <source>타/분</source>
        <translation>KPM</translation>
    </message>
    <message>
        <source>자/분</source>
        <translation>CPM</translation>
    </message>
    <message>
        <source>정확도</source>
        <translation>Accuracy</translation>
    </message>
</context>
<context>
    <name>users::LevelGateOption</name>
    <message>
        <source>단문연습과 키보드연습에서 못 미치면 그 단계를 다시 합니다.</source>
        <translation>In short practice and the key drill, a level below it runs again.</translation>
    </message>
    <message>
        <source>정확도가</source>
        <translation>Accuracy of</translation>
    </message>
    <message>
        <source>정확도가 기준에 닿아야 다음 단계로</source>
        <translation>Next level only at the set accuracy</translation>
    </message>
    <message>
        <source>다음 단계에 필요한 정확도</source>
        <translation>Accuracy needed for the next level</translation>
    </message>
    <message>
        <source>이상일 때만 다음 단계로</source>
        <translation>or more for the next level</translation>
    </message>
</context>
<context>
    <name>users::PageTabs</name>
    <message>
        <source>쪽</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>users::UserOptions</name>
    <message>
        <source>사용자 이름을 입력하십시오</source>
        <translation>Please enter a name.</translation>
    </message>
    <message>
        <source>이미 등록된 이름이므로 추가할 수 없습니다</source>
        <translation>That name is already taken.</translation>
    </message>
    <message>
        <source>이름은 8글자 까지만 입력이 가능합니다</source>
        <translation>A name can be at most 8 characters long.</translation>
    </message>
</context>
<context>
    <name>users::frmHelp</name>
    <message>
        <source>Kerovan 도움말</source>
        <translation>Kerovan Help</translation>
    </message>
    <message>
        <source>도움말 내용</source>
        <translation>Help contents</translation>
    </message>
    <message>
        <source>닫기(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>users::frmReady</name>
    <message>
        <source>타자를 배우는 데 도움이 될 글과, Kerovan에서 타자 연습을 진행시키는 방법을 설명합니다.</source>
        <translation>Advice on learning to type, and how practice with Kerovan goes.</translation>
    </message>
    <message>
        <source>준비</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>users::frmResult</name>
    <message>
        <source>단문과 장문에서 입력한 문장을 대상으로 타자의 속도와 정확도를 보여주어 자신의 발전도를 확인해 볼 수 있습니다. (최대 14일 간의 기록 보관)</source>
        <translation>Your speed and accuracy in the short sentences and long texts, so you can see how you are getting on. (The last 14 days are kept.)</translation>
    </message>
    <message>
        <source>기록이 없습니다</source>
        <translation>No records yet</translation>
    </message>
    <message>
        <source>학습상황</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>%1번째 날</source>
        <translation>day %1</translation>
    </message>
    <message numerus="yes">
        <source>%n일 기록.</source>
        <translation>
            <numerusform>%n day of records.</numerusform>
            <numerusform>%n days of records.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: 속도 분당 %2타</source>
        <translation>%1: speed %2 keystrokes per minute</translation>
    </message>
    <message>
        <source>, 정확도 %1%</source>
        <translation>, accuracy %1%</translation>
    </message>
    <message>
        <source>14일 기록</source>
        <translation>14-day record</translation>
    </message>
    <message>
        <source>글쇠 통계</source>
        <translation>Key statistics</translation>
    </message>
    <message>
        <source>기록</source>
        <translation>History</translation>
    </message>
</context>
<context>
    <name>users::frmUser</name>
    <message>
        <source>화면 크기와 화면 언어는 다음에 시작할 때부터 적용됩니다.</source>
        <translation>Screen size and language take effect at the next start.</translation>
    </message>
    <message>
        <source>사용자설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>사용자 이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>타수</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>정확도</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>언어 선택</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>한글</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>영문</source>
        <translation>English</translation>
    </message>
    <message>
        <source>한글 연습</source>
        <translation>Practice Korean</translation>
    </message>
    <message>
        <source>영문 연습</source>
        <translation>Practice English</translation>
    </message>
    <message>
        <source>위 그림을 눌러서</source>
        <translation>Click a button</translation>
    </message>
    <message>
        <source>한/영을</source>
        <translation>above to switch</translation>
    </message>
    <message>
        <source>전환하십시오.</source>
        <translation>between them.</translation>
    </message>
    <message>
        <source>반복횟수</source>
        <translation>Repetitions</translation>
    </message>
    <message>
        <source>소리사용</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>화면 크기</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>Kerovan 그림</source>
        <translation>Kerovan picture</translation>
    </message>
    <message>
        <source>한글 타자 연습 프로그램 / Kerovan</source>
        <translation>Korean typing tutor / Kerovan</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>자동 (%1%)</source>
        <translation>Auto %1%</translation>
    </message>
    <message>
        <source>화면 언어</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>1부터 %1까지</source>
        <translation>1 to %1</translation>
    </message>
    <message>
        <source>사용자 이름, 연습할 언어, 반복 횟수, 소리, 화면 크기와 화면 언어를 정합니다.</source>
        <translation>Your name, the practice language, repetitions, sound, window size and interface language.</translation>
    </message>
    <message>
        <source> 타/분</source>
        <translation> KPM</translation>
    </message>
    <message>
        <source>맞춤 연습에서 글쇠가 익었다고 보는 빠르기입니다. 한글과 영문이 따로 있습니다.</source>
        <translation>The speed at which adaptive practice counts a key as known. Korean and English each have their own.</translation>
    </message>
    <message>
        <source>글쇠 기록 지우기</source>
        <translation>Clear key record</translation>
    </message>
    <message>
        <source>이 사용자의 글쇠 기록과 맞춤 연습의 진도를 모두 지웁니다.</source>
        <translation>Clears this learner&apos;s key record and all adaptive practice progress.</translation>
    </message>
    <message>
        <source>한글 목표 속도</source>
        <translation>Korean target</translation>
    </message>
    <message>
        <source>영문 목표 속도</source>
        <translation>English target</translation>
    </message>
    <message>
        <source>%1 님의 글쇠 기록(한글과 영문)과 맞춤 연습의 진도를 모두 지웁니다. 지운 기록은 되살릴 수 없습니다.<byte value="xd"/>
<byte value="xd"/>
지우시겠습니까?</source>
        <translation>This clears the key record (Korean and English) and all adaptive practice progress of %1. A cleared record cannot be brought back.<byte value="xd"/>
<byte value="xd"/>
Clear it?</translation>
    </message>
    <message>
        <source>글쇠 기록을 지웠습니다.</source>
        <translation>The key record has been cleared.</translation>
    </message>
</context>
<context>
    <name>users::frmUserSel</name>
    <message>
        <source>사용자 선택</source>
        <translation>Choose a learner</translation>
    </message>
    <message>
        <source>사용자 목록</source>
        <translation>Learners</translation>
    </message>
    <message>
        <source>사용자 추가(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>취소(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>사용자 삭제(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>확인(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>사용자는 8명까지 등록할 수 있습니다.</source>
        <translation>Kerovan keeps up to eight learners.</translation>
    </message>
    <message>
        <source>사용자 이름을 입력하십시오</source>
        <translation>Name of the new learner:</translation>
    </message>
    <message>
        <source>이름은 8글자 까지만 입력이 가능합니다</source>
        <translation>A name can be at most 8 characters long.</translation>
    </message>
    <message>
        <source>이미 등록된 이름이므로 추가할 수 없습니다</source>
        <translation>That name is already taken.</translation>
    </message>
    <message>
        <source>삭제 확인</source>
        <translation>Delete learner</translation>
    </message>
    <message>
        <source>삭제할 사용자가 선택되지 않았습니다.</source>
        <translation>No learner is selected.</translation>
    </message>
    <message>
        <source>%1의 정보를 삭제합니다</source>
        <translation>Delete %1 and all of their records?</translation>
    </message>
</context>
<context>
    <name>widgets::PracticeInput</name>
    <message>
        <source>한글 입력</source>
        <translation>Hangul input</translation>
    </message>
    <message>
        <source>영문 입력</source>
        <translation>English input</translation>
    </message>
</context>
</TS>
