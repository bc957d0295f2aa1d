; texttools.mrc - small helpers for text
alias rainbow {
  var %i = 1, %out, %colors = 4 7 8 9 12 13
  while (%i <= $len($1-)) {
    var %c = $mid($1-,%i,1)
    if (%c == $chr(32)) %out = %out $+ $chr(32)
    else %out = %out $+ $chr(3) $+ $gettok(%colors,$calc((%i % 6) + 1),32) $+ %c
    inc %i
  }
  return %out
}
alias caps return $regsubex($1-,/\b(\w)/g,$upper(\1))
alias strip.urls return $regsubex($1-,/(https?:\/\/\S+)/gi,<link>)
alias wordcount return $numtok($1-,32)
alias longest {
  var %i = 1, %best
  while ($gettok($1-,%i,32) != $null) {
    if ($len($v1) > $len(%best)) %best = $v1
    inc %i
  }
  return %best
}
alias reverse.words {
  var %n = $numtok($1-,32), %r
  while (%n) {
    %r = %r $gettok($1-,%n,32)
    dec %n
  }
  return %r
}
alias censor {
  var %text = $1-, %words = $wildtok(%badwords,*,0,32), %i = 1
  while (%i <= %words) {
    %text = $replace(%text,$wildtok(%badwords,*,%i,32),$str(*,$len($wildtok(%badwords,*,%i,32))))
    inc %i
  }
  return %text
}
alias nospam {
  if ($regex($1-,/(.)\1{4,}/)) return $true
  if ($count($1-,!) > 5) || ($count($1-,?) > 5) return $true
  return $false
}
alias slug return $lower($regsubex($remove($1-,$chr(39)),/[^a-z0-9]+/gi,-))
alias trimall return $regsubex($1-,/^\s+|\s+$/g,)
alias swapcase return $regsubex($1-,/([a-z])|([A-Z])/g,$iif(\1,$upper(\1),$lower(\2)))
alias initials return $regsubex($1-,/(\S)\S*\s*/g,\1)
on *:TEXT:*:#:{
  if ($nospam($1-)) {
    .notice $nick Please do not repeat characters.
    halt
  }
  if ($regex(url,$1-,/(https?:\/\/[^ ]+)/i)) echo $chan * Link from $nick $+ : $regml(url,1)
}
on *:INPUT:#:{
  if ($1 == !caps) { msg $active $caps($2-) | halt }
  elseif ($1 == !rb) { msg $active $rainbow($2-) | halt }
}
