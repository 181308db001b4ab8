#!/usr/bin/env bash
# The glossary is the table under "German names" in README.md (ARCHITECTURE.md links to it). It
# explains every German word that the library's identifiers use at least 20 times: identifiers are
# split into words at underscores and case changes (`TasteOK_Click` is Taste, OK, Click; forms are
# counted apart, so `Tasten` is not `Taste`), comments, strings and include lines left out. A word is
# covered when it is a word of a name in the table's first column, or stands in the list below of
# words that need no entry. Fails and lists each frequent word that is neither, with its count.
#   scripts/check-glossary.sh          the check (CI)
#   scripts/check-glossary.sh --alle   every frequent word: count, and glossary, kein or missing
# A listed word goes into the table (a row may name several forms or related words) or, when it is
# English, a name of C++, Qt or the panel's other software, or a plain abbreviation, into the list.
set -euo pipefail
cd "$(dirname "$0")/.."

mindestens=20
ordner='core global platform archive calendar motion shell app tools designer include'

# Words of identifiers that need no entry, as the check spells them (first letter capital, the rest
# small, unless all capitals).
kein='
Accessible Action Add Append Appendix Application Argument Argv Array Auto Back Basis Begin Bits Bool Break Button Case Cast
Change Char Chrono Child Class Click Code Color Const Constexpr Container Continue Count Current Data Device
Default Delete Design Designer Dir Double Dynamic Element Else Empty Enabled End Err Error Esc Event Explicit
False Fd Filesystem Fill Find Float Focus Font For Form Format From Fs Function Get Global Height Id If Image
Index Info Ini Inline Int Interface Is It Item Json Key Label Lang Left Let Line List Literal Make Map Max Min
Mouse Move Ms Name Namespace New Nullopt Nullptr Object OK Ok Once Operator Optional Override Paint Painter
Panel Parent Parser Path Pic Picture Pixel Point Pragma Press Private PROPERTY Protected Ptr Public Push Px Py
PYM Pym Qt Quick Ratio READ Rect Rest Return Rgb Select Set Shift Size Sng St State Static Status Std Str
String Struct Substr Template This Throw Timer To Top True Twips Type Uint Unique Unsigned Up Update Using Utf
Vector View Virtual Visible Void While Widget Width Window
'

dateien() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Each file once: one with a merge conflict stands in the index once for each side.
    # shellcheck disable=SC2086
    git ls-files --cached --others --exclude-standard -- $ordner | grep -E '\.(h|cpp)$' | sort -u || true
  else
    # shellcheck disable=SC2086
    find $ordner -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null || true
  fi
}

dateien | MINDESTENS=$mindestens KEIN=$kein ALLE=${1:-} perl -e '
use strict;
use warnings;

# The words of a text: each identifier split at underscores and case changes, spelt as above.
sub woerter {
  my ($text, @w) = @_;
  while ($text =~ /\b([A-Za-z_][A-Za-z0-9_]*)/g) {
    for my $w ($1 =~ /[A-Z]+(?![a-z])|[A-Z]?[a-z]+/g) {
      next if length $w < 2;
      push @w, $w =~ /^[A-Z]+$/ ? $w : ucfirst lc $w;
    }
  }
  return @w;
}

my %anzahl;
while (my $datei = <STDIN>) {
  chomp $datei;
  open my $f, "<", $datei or die "check-glossary: $datei: $!\n";
  local $/;
  my $text = <$f>;
  $text =~ s{//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\x27(?:\\.|[^\x27\\\n])*\x27|^[ \t]*#[ \t]*include[^\n]*}{ }gsm;
  $anzahl{$_}++ for woerter($text);
}

open my $readme, "<", "README.md" or die "check-glossary: README.md: $!\n";
my (%glossar, $drin);
while (<$readme>) {
  if (/^## /) { $drin = /^## German names\s*$/; next; }
  next unless $drin && /^\|([^|]*)\|/;
  $glossar{$_} = 1 for woerter($1);
}
die "check-glossary: README.md has no table under \"## German names\"\n" unless %glossar;
my %kein = map { $_ => 1 } split " ", $ENV{KEIN};

my @haeufig = sort { $anzahl{$b} <=> $anzahl{$a} || $a cmp $b }
              grep { $anzahl{$_} >= $ENV{MINDESTENS} } keys %anzahl;
my @fehlt = grep { !$glossar{$_} && !$kein{$_} } @haeufig;
if ($ENV{ALLE} eq "--alle") {
  printf "%6d %-24s %s\n", $anzahl{$_}, $_,
    $glossar{$_} ? "glossary" : $kein{$_} ? "kein" : "missing" for @haeufig;
}
if (@fehlt) {
  print STDERR "check-glossary: German words used $ENV{MINDESTENS} times or more that the table under",
    " \"German names\" in README.md does not explain (count, word):\n";
  printf STDERR "  %5d %s\n", $anzahl{$_}, $_ for @fehlt;
  print STDERR "check-glossary: add each to the table, or to the list in scripts/check-glossary.sh",
    " when it is not German\n";
  exit 1;
}
printf "check-glossary: the glossary explains each of the %d German words used %d times or more\n",
  scalar(grep { !$kein{$_} } @haeufig), $ENV{MINDESTENS};
'
