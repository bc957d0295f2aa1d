dialog settings {
  title "Bot Settings"
  size -1 -1 220 160
  option dbu
  icon $mircdirbot.ico, 0
  tab "General", 1, 2 2 216 140
  tab "Channels", 2
  tab "About", 3
  box "Identity", 4, 8 20 100 60, tab 1
  text "Nick:", 5, 12 32 30 8, tab 1
  edit "", 6, 44 30 60 10, tab 1 autohs
  text "Away:", 7, 12 46 30 8, tab 1
  edit "", 8, 44 44 60 10, tab 1 autohs
  check "Auto-join on connect", 9, 12 62 90 10, tab 1
  radio "Quiet", 10, 112 30 50 10, group tab 1
  radio "Verbose", 11, 112 42 50 10, tab 1
  combo 12, 112 56 90 60, drop tab 1
  list 13, 8 20 140 100, tab 2 size extsel
  button "Add", 14, 154 20 50 12, tab 2
  button "Remove", 15, 154 36 50 12, tab 2
  scroll "", 16, 206 20 8 100, tab 2 range 0 100
  link "example.org", 17, 8 22 80 8, tab 3
  text "A small bot", 18, 8 34 100 8, tab 3
  button "OK", 100, 120 144 46 12, ok
  button "Cancel", 101, 170 144 46 12, cancel
  menu "&File", 200
  item "&Save", 201, 200
  item break, 202
  item "E&xit", 203, 200
}
on *:DIALOG:settings:init:0:{
  did -ra $dname 6 $iif(%bot.nick,$v1,$me)
  did -ra $dname 8 %bot.away
  if (%bot.autojoin) did -c $dname 9
  did -c $dname $iif(%bot.verbose,11,10)
  didtok $dname 12 44 low,normal,high
  var %i = 1
  while ($gettok(%bot.chans,%i,44)) {
    did -a $dname 13 $v1
    inc %i
  }
}
on *:DIALOG:settings:sclick:14:{
  var %c = $$?="Channel to add:"
  if ($left(%c,1) != $chr(35)) %c = $chr(35) $+ %c
  did -a $dname 13 %c
}
on *:DIALOG:settings:sclick:15:if ($did(13).sel) did -d $dname 13 $v1
on *:DIALOG:settings:sclick:100:{
  set %bot.nick $did(6)
  set %bot.away $did(8)
  set %bot.autojoin $did(9).state
  set %bot.verbose $did(11).state
  set %bot.chans $didtok($dname,13,44)
}
on *:DIALOG:settings:menu:201:echo -a saved
on *:DIALOG:settings:menu:203:dialog -x settings
on *:DIALOG:settings:scroll:16:echo -a scroll $did(16).sel
on *:DIALOG:settings:dclick:13:echo -a chosen $did(13).seltext
on *:DIALOG:settings:close:*:unset %bot.tmp.*
alias settings {
  if ($dialog(settings)) dialog -v settings
  else dialog -m settings settings
}
