; evals.mrc - dynamic variables, $eval levels and [ ] brackets
alias setting {
  ; /setting name value, or $setting(name)
  if ($isid) return $($+(%,cfg.,$1),2)
  set $+(%,cfg.,$1) $2-
  echo -a * $1 is now $eval($+(%,cfg.,$1),2)
}
alias counter.add {
  inc %count. [ $+ [ $1 ] ] $iif($2 isnum,$2,1)
  echo -a * $1 counted %count. [ $+ [ $1 ] ] times, $eval(%count. $+ $1,2) by eval
  if (%count. [ $+ [ $1 ] ] >= 10) && ($($+(%,count.,$1,.done),2) == $null) {
    set %count. $+ $1 $+ .done $ctime
    echo -a * $1 reached ten at $asctime($eval($+(%,count.,$1,.done),2))
  }
}
alias showvars {
  var %i = 1, %n = $var(%count.*,0)
  while (%i <= %n) {
    echo -a $var(%count.*,%i) = $var(%count.*,%i).value
    inc %i
  }
  echo -a literal: $eval($me,0) evaluated: $eval($me,1) twice: $eval($!me,2)
  echo -a timer text: $!nick and $!chan stay for later
}
alias levels {
  var %a = %b, %b = %c, %c = deep
  echo -a $(%a) $(%a,2) $(%a,3) $eval(%a,4)
  var %name = $+(%,lev.,$nick)
  set %name 1
  unset %lev.*
  echo -a [ [ %a ] ] and $eval([ %a ],2)
}
alias docmd {
  ; runs what it is given, with the identifiers evaluated once more
  if (!$1) return
  [ $1- ]
  $eval($1-,2)
}
alias ifdemo {
  var %x = 5, %list = a b c
  if ((%x > 1) && ((%x < 10) || (%x == 20))) echo -a in range
  if (!%y) && ($istok(%list,b,32)) && (%x isnum 1-9) echo -a three in a row
  if ($iif(%x > 3,$true,$false)) echo -a iif inside a condition
  if ($1 isin $2-) || (* $+ $1 $+ * iswm $2-) echo -a found $1
  while ((%x) && ($gettok(%list,1,32) != $null)) {
    %list = $deltok(%list,1,32)
    dec %x
  }
  if ($+(a,b) == ab) && ($len($+(%x,%list)) >= 0) echo -a joined
  echo -a $iif(%x,$iif(%x > 2,big,small),$iif($len(%list),rest,none))
  echo -a $iif((%x == 1) || (%x == 0),low,high) $iif(!%list,empty,full) $iif($1 !isnum,text,number)
}
