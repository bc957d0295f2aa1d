/*
  misc.mrc
  A few odds and ends.
*/
alias away.set {
  if ($away) { away | echo -a * Back. | return }
  var %reason = $iif($1-,$1-,Gone for a while)
  away %reason
  set %away.since $ctime
  .timeraway.remind 0 1800 echo -a * You have been away for $!duration($calc($ctime - %away.since))
}
alias counters {
  var %i = 1
  while (%i <= 5) {
    set %counter. [ $+ [ %i ] ] $calc(%i * 10)
    inc %i
  }
  echo -a $+(%,counter.,3) is $eval($+(%,counter.,3),2)
  echo -a $($+(%,counter.,4),2) and %counter. [ $+ [ 5 ] ]
}
alias longline {
  echo -a This line is long and it goes on $&
    and on $&
    until it ends.
  var %list = one,two,three $&
    four, five
  return $numtok(%list,44)
}
alias timers.demo {
  .timer 3 1 echo -a tick
  .timerdemo 1 10 echo -a ten seconds later
  timer -m 1 500 echo -a half a second
  if ($timer(demo)) echo -a demo timer has $timer(demo).reps left
}
alias evaluate {
  ; [ ] brackets evaluate first
  var %x = [ [ $1 ] ]
  echo -a $calc( [ %x ] * 2)
}
on *:INPUT:*:{
  if ($left($1,1) == /) || ($ctrlenter) return
  if ($1 == brb) { away.set Be right back | haltdef }
}
alias fact {
  if ($1 <= 1) return 1
  return $calc($1 * $fact($calc($1 - 1)))
}
alias pick return $gettok($1-,$rand(1,$numtok($1-,32)),32)
alias isweekend return $iif($istok(Sat Sun,$asctime(ddd),32),$true,$false)
alias findmask {
  if ($1 isin $address($me,5)) echo -a yes
  elseif (*!*@* iswm $1) && ($2 isnum 1-5) echo -a mask type $2
  else echo -a no
}
