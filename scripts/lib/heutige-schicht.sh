# Sourced by the install checks: heutige_schicht DIR writes one shift file for today into DIR and
# prints its identifier YYMMDDNN. Today's shift is listed on the page a control opens on, so OK is
# enabled for a preset of it (the public OK slot does nothing while OK is disabled).
heutige_schicht() {
  local tag
  tag=$(date +%F)
  mkdir -p "$1"
  printf 'a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nS;06:00:00;14:00:00\r\n' \
    > "$1/HX7S$(date -d "$tag" +%d%m%y)_01.CSV"
  echo "$(date -d "$tag" +%y%m%d)01"
}
