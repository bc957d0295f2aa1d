; nickcomp.mrc - completes nicks typed as "nic: text" and colours them
on *:INPUT:#:{
  if ($left($1,1) == /) || ($ctrlenter) || ($inpaste) return
  if ($right($1,1) == : || $right($1,1) == $chr(44)) {
    var %part = $left($1,-1), %i = 1, %found
    while ($nick($chan,%i)) {
      var %n = $v1
      if (%part $+ * iswm %n) {
        if (%found) { echo -a * Ambiguous: %part | halt }
        %found = %n
      }
      inc %i
    }
    if (%found) && (%found != %part) {
      msg $chan $+($chr(3),$nickcolor(%found),%found,$chr(3),$right($1,1)) $2-
      haltdef
    }
  }
}
alias -l nickcolor {
  var %sum = 0, %i = 1
  while (%i <= $len($1)) {
    inc %sum $calc($asc($mid($1,%i,1))^2)
    inc %i
  }
  return $gettok(2 3 4 5 6 7 10 12 13,$calc((%sum % 9) + 1),32)
}
alias nc.list {
  var %i = $nick($active,0), %out
  while (%i > 0) {
    if ($nick($active,%i) != $me) %out = $addtok(%out,$nick($active,%i).pnick,32)
    dec %i
  }
  echo -a $numtok(%out,32) nicks: $sorttok(%out,32,a)
}
on ^*:TEXT:*:#:{
  if ($me isin $1-) && (!$highlight) {
    echo -tbfl $chan $+(<,$chr(3),4,$nick,$chr(3),>) $1-
    haltdef
  }
}
menu nicklist {
  Complete into editbox:editbox -a $editbox($active) $$1 $+ :
  Whois $$1:whois $$1 $$1
}
