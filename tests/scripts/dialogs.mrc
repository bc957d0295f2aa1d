dialog -l opts {
  title "Options"
  size -1 -1 300 200
  option pixels notheme
  edit "", 5, 10 10 200 80, multi return vsbar
  text "", 6, 10 100 200 20, center
  icon 7, 220 10 32 32, $mircexe, 0, noborder
  list 8, 10 130 100 60, sort
  combo 9, 120 130 100 60, edit drop
  check "Push", 10, 230 130 60 20, push
  button "", 11, 230 160 60 20, flat
  radio "One", 12, 10 190 60 20, group
  box "", 13, 5 5 290 190
  link "Home", 14, 230 60 60 20
  scroll "", 15, 280 10 10 100, horizontal
  button "Close", 1, 230 90 60 20, cancel default
}
alias opts dialog $iif($dialog(opts),-v,-m opts) opts
menu status,channel {
  Options:opts
  $iif($dialog(opts),$style(1)) Options open:noop
  $style(2) Disabled:echo -a never
  Options $+ $chr(9) $+ Ctrl+O:opts
  -
  Tools
  .$submenu($tools.menu($1))
}
menu menubar {
  Script
  .Reload:reload -rs $script
  .Unload:unload -rs $script
}
menu @game {
  sclick:echo -a clicked at $mouse.x $mouse.y
  uclick:noop
  leave:echo -a left
  New game:game.new
}
alias tools.menu {
  if ($1 == begin) return -
  if ($1 == 1) return Clear all:clearall
  if ($1 == 2) return Flush IAL:ialclear
  if ($1 == end) return -
}
alias game.new {
  window -pdk0 @game -1 -1 320 240
  drawfill -r @game $rgb(0,0,0) $rgb(0,0,0) 1 1
  drawtext -r @game $rgb(255,255,255) "Courier New" 14 10 10 Press ESC to quit
  drawpic -c @game 100 100 $qt($mircdirball.png)
  drawcopy -n @game 0 0 32 32 @game 64 64
  drawscroll -n @game 0 -10 0 0 320 240
  drawreplace -n @game $rgb(255,255,255) $rgb(200,200,200)
  drawrot -n @game 45 0 0 32 32
  drawdot @game
}
