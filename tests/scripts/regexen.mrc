; regexen.mrc - helpers built on $regex and $regsubex
alias isemail return $regex($1,/^[\w.+-]+@[\w-]+\.[\w.-]+$/)
alias ishex return $iif($regex($1,/^(?:0x)?[0-9a-f]+$/i),$true,$false)
alias squeeze return $regsubex($1-,/\s{2,}/g,$chr(32))
alias unhtml return $regsubex($1-,/<[^>]*>|&(?:nbsp|amp);/gi,)
alias titlecase return $regsubex($lower($1-),/(^|\s)(\w)/g,\1 $+ $upper(\2))
alias rot13 return $regsubex($1-,/([a-z])/gi,$chr($calc($asc(\1) + $iif(\1 isupper,$iif(\1 > M,-13,13),$iif(\1 > m,-13,13)))))
alias numbered return $regsubex($1-,/(\S+)/g,\n $+ . \1)
alias doubled return $regsubex($1-,/(\w)\1/g,[\t])
alias maskip return $regsubex($1,/(\d+)\.(\d+)\.(\d+)\.(\d+)/,\1.\2.*.*)
alias parsecmd {
  if ($regex(cmd,$1-,/^!(\w+)(?:\s+(.*))?$/)) {
    echo -a command: $regml(cmd,1) args: $iif($regml(cmd,2),$v1,none) ( $+ $regml(cmd,0) groups)
    var %n = $regex(w,$regml(cmd,2),/(\S+)/g), %i = 1
    while (%i <= %n) {
      echo -a word %i is $regml(w,%i) at $regml(w,%i).pos
      inc %i
    }
  }
  elseif ($regex($1-,/^\?(.+)$/)) echo -a question: $regml(1)
}
alias timefmt {
  ; 3h25m10s from seconds, the units without spaces
  var %s = $iif($1 isnum,$1,0)
  return $regsubex($duration(%s,3),/(\d+):(\d+):(\d+)/,$int(\1) $+ h $+ $int(\2) $+ m $+ $int(\3) $+ s)
}
alias colourwords {
  var %colours = 4 7 9 12
  return $regsubex($1-,/(\S+)/g,$+($chr(3),$gettok(%colours,$calc((\n % 4) + 1),32),\1,$chr(3)))
}
on $*:TEXT:/^[!@]define\s+(\S+)$/i:#:{
  var %term = $regml(1)
  if ($hget(defs,%term)) msg $iif($left($1,1) == @,$chan,$nick) %term $+ : $v1
  else notice $nick No definition for $qt(%term)
}
