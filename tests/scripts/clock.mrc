alias clock {
  window -pdCk0 +l @clock -1 -1 220 240
  clock.draw
  .timerclock -m 0 1000 clock.draw
}
alias -l clock.draw {
  if (!$window(@clock)) { .timerclock off | return }
  var %w = $window(@clock).dw, %h = $window(@clock).dh
  var %cx = $calc(%w / 2), %cy = $calc(%h / 2), %r = $calc($iif(%w < %h,%w,%h) / 2 - 10)
  drawrect -nrf @clock $iif(%clock.bg,$rgb(40,40,40),$rgb(250,250,250)) 1 0 0 %w %h
  drawrect -nre @clock $rgb(40,40,40) 3 $calc(%cx - %r) $calc(%cy - %r) $calc(%r * 2) $calc(%r * 2)
  var %i = 0
  while (%i < 12) {
    var %a = $calc(%i * 30 * $pi / 180)
    drawdot -nr @clock $rgb(80,80,80) 3 $calc(%cx + $sin(%a) * (%r - 8)) $calc(%cy - $cos(%a) * (%r - 8))
    inc %i
  }
  var %sa = $calc($time(ss) * 6 * $pi / 180), %ma = $calc($time(nn) * 6 * $pi / 180)
  var %ha = $calc(($time(hh) % 12 + $time(nn) / 60) * 30 * $pi / 180)
  drawline -nr @clock $rgb(0,0,0) 4 %cx %cy $calc(%cx + $sin(%ha) * %r * 0.5) $calc(%cy - $cos(%ha) * %r * 0.5)
  drawline -nr @clock $rgb(0,0,0) 2 %cx %cy $calc(%cx + $sin(%ma) * %r * 0.8) $calc(%cy - $cos(%ma) * %r * 0.8)
  drawline -nr @clock $rgb(200,0,0) 1 %cx %cy $calc(%cx + $sin(%sa) * %r * 0.9) $calc(%cy - $cos(%sa) * %r * 0.9)
  drawtext -nr @clock $rgb(0,0,128) Tahoma 12 $calc(%cx - 20) $calc(%cy + %r / 2) $time(HH:nn)
  drawdot @clock
}
alias clock.save {
  drawsave @clock $qt($mircdirclock.bmp)
  echo -a * Saved the clock to clock.bmp
}
menu @clock {
  dclick:clock.draw
  Colours
  .Dark:set %clock.bg 1 | clock.draw
  .Light:unset %clock.bg | clock.draw
  -
  Save picture:clock.save
  Close:window -c @clock
}
on *:CLOSE:@clock:.timerclock off
on *:KEYDOWN:@clock:27:window -c @clock
on *:KEYDOWN:@clock:32,13:clock.draw
