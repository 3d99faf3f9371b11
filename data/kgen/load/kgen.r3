/* Rule groups of the Korean generation, part 3 of 4.

   A group:  GROUP-NAME : [WHEN conditions DO] item ; item ... .
   An item:  IF conditions THEN actions   or   ALWAYS actions
   Conditions and actions are calls in the wording of kg-prmtv.bnf,
   separated by commas; "not" before a call negates it. A group may be
   continued in a later file; its items are merged into one tree. */
