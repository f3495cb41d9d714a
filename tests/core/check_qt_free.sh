#!/bin/sh
# Fails when any of the given core sources includes a Qt header, in any
# spelling of the include line. grep must find nothing: exit status 1 (0 is a
# find, 2 an error).
grep -lE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q|qt)' "$@"
test $? -eq 1
