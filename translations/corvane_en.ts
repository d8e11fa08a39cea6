<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Apparatus</name>
    <message>
        <source>The text of laisse %1 of %2 cannot be read.</source>
        <translation>The text of laisse %1 of %2 cannot be read.</translation>
    </message>
    <message>
        <source>The range of laisses is empty (from %1 to %2).</source>
        <translation>The range of laisses is empty (from %1 to %2).</translation>
    </message>
    <message>
        <source>There is no witness %1.</source>
        <translation>There is no witness %1.</translation>
    </message>
    <message>
        <source>%1 has no laisse numbered %2 to %3 in the reference numbering.</source>
        <translation>%1 has no laisse numbered %2 to %3 in the reference numbering.</translation>
    </message>
    <message>
        <source>%1 has no laisse numbered %2 to %3.</source>
        <translation>%1 has no laisse numbered %2 to %3.</translation>
    </message>
</context>
<context>
    <name>ApparatusExport</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>ApparatusPdf</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the PDF could not be started.</source>
        <translation>Cannot write %1: the PDF could not be started.</translation>
    </message>
    <message>
        <source>Cannot write %1: no new page.</source>
        <translation>Cannot write %1: no new page.</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>%1 error(s), %2 warning(s)</source>
        <translation>%1 error(s), %2 warning(s)</translation>
    </message>
    <message>
        <source>Checks the data set and reports every inconsistency, one per line.</source>
        <translation>Checks the data set and reports every inconsistency, one per line.</translation>
    </message>
    <message>
        <source>Reads the data set as the reader does and prints one line per finding,
FILE:LINE: severity: message, then a summary. An error is something a
reader will see as a wrong or missing result, a warning data that is
unusual but works. Exit status: 0 no error, 1 errors, 2 the data set
cannot be read at all.
</source>
        <translation>Reads the data set as the reader does and prints one line per finding,
FILE:LINE: severity: message, then a summary. An error is something a
reader will see as a wrong or missing result, a warning data that is
unusual but works. Exit status: 0 no error, 1 errors, 2 the data set
cannot be read at all.
</translation>
    </message>
    <message>
        <source>print one JSON object per finding</source>
        <translation>print one JSON object per finding</translation>
    </message>
    <message>
        <source>corvane-cli check: %1</source>
        <translation>corvane-cli check: %1</translation>
    </message>
</context>
<context>
    <name>Correspondance</name>
    <message>
        <source>Too large to show: %1 %2 stands in %3 rows of table %4, which has %5 columns (more than %6 groups of laisses).</source>
        <translation>Too large to show: %1 %2 stands in %3 rows of table %4, which has %5 columns (more than %6 groups of laisses).</translation>
    </message>
</context>
<context>
    <name>CorvaneCli</name>
    <message>
        <source>the base witness</source>
        <translation>the base witness</translation>
    </message>
    <message>
        <source>siglum</source>
        <translation>siglum</translation>
    </message>
    <message>
        <source>the first laisse</source>
        <translation>the first laisse</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>the last laisse</source>
        <translation>the last laisse</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>N and M are in the reference edition&apos;s numbering</source>
        <translation>N and M are in the reference edition&apos;s numbering</translation>
    </message>
    <message>
        <source>a negative apparatus: only the dissenting witnesses are listed</source>
        <translation>a negative apparatus: only the dissenting witnesses are listed</translation>
    </message>
    <message>
        <source>second-tier (the default) or omit: the orthographic variants</source>
        <translation>second-tier (the default) or omit: the orthographic variants</translation>
    </message>
    <message>
        <source>tier</source>
        <translation>tier</translation>
    </message>
    <message>
        <source>tex, tex-body, tei, pdf or html</source>
        <translation>tex, tex-body, tei, pdf or html</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>the file to write</source>
        <translation>the file to write</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Writes the critical text of a range of laisses with its apparatus of variants.</source>
        <translation>Writes the critical text of a range of laisses with its apparatus of variants.</translation>
    </message>
    <message>
        <source>The base&apos;s verses are the critical text; every place where another witness reads otherwise is a note: other words (main apparatus), other spellings (second apparatus, or left out), verses omitted (om.), added (add.), moved (transp.), lacunae (deest), fragments beginning and ending (inc., des.). Formats: tex (a whole document for lualatex or xelatex with reledmac), tex-body (the numbered text alone), tei (TEI P5 critical apparatus), pdf, html. A range that names no laisse of the base, or an unknown base, exits with status 2 and writes nothing.
</source>
        <translation>The base&apos;s verses are the critical text; every place where another witness reads otherwise is a note: other words (main apparatus), other spellings (second apparatus, or left out), verses omitted (om.), added (add.), moved (transp.), lacunae (deest), fragments beginning and ending (inc., des.). Formats: tex (a whole document for lualatex or xelatex with reledmac), tex-body (the numbered text alone), tei (TEI P5 critical apparatus), pdf, html. A range that names no laisse of the base, or an unknown base, exits with status 2 and writes nothing.
</translation>
    </message>
    <message>
        <source>apparatus: --from and --to must be laisse numbers (1 or more)</source>
        <translation>apparatus: --from and --to must be laisse numbers (1 or more)</translation>
    </message>
    <message>
        <source>apparatus: the range is empty (--from %1 is after --to %2)</source>
        <translation>apparatus: the range is empty (--from %1 is after --to %2)</translation>
    </message>
    <message>
        <source>apparatus: unknown --orthographic %1 (second-tier or omit)</source>
        <translation>apparatus: unknown --orthographic %1 (second-tier or omit)</translation>
    </message>
    <message>
        <source>apparatus: unknown format %1 (%2)</source>
        <translation>apparatus: unknown format %1 (%2)</translation>
    </message>
    <message>
        <source>apparatus: --out names no file</source>
        <translation>apparatus: --out names no file</translation>
    </message>
    <message>
        <source>corvane-cli: no data set was loaded</source>
        <translation>corvane-cli: no data set was loaded</translation>
    </message>
    <message>
        <source>Wrote %1: %2 laisses, %3 notes</source>
        <translation>Wrote %1: %2 laisses, %3 notes</translation>
    </message>
    <message>
        <source>read the extracted data folder DIR (the folder &quot;Data&quot; itself)</source>
        <translation>read the extracted data folder DIR (the folder &quot;Data&quot; itself)</translation>
    </message>
    <message>
        <source>extract FILE instead of the Data.zip beside the program</source>
        <translation>extract FILE instead of the Data.zip beside the program</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>show this text</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>show the program&apos;s version</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unknown command %1</translation>
    </message>
    <message>
        <source>--data and --archive cannot be given together</source>
        <translation>--data and --archive cannot be given together</translation>
    </message>
    <message>
        <source>an empty path was given</source>
        <translation>an empty path was given</translation>
    </message>
    <message>
        <source>Reads Corvane&apos;s data set without a window: every command runs on the same core as the reader.</source>
        <translation>Reads Corvane&apos;s data set without a window: every command runs on the same core as the reader.</translation>
    </message>
    <message>
        <source>one of the commands below</source>
        <translation>one of the commands below</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>corvane-cli COMMAND --help tells more of each command.</source>
        <translation>corvane-cli COMMAND --help tells more of each command.</translation>
    </message>
    <message>
        <source>Cannot find the archive %1.</source>
        <translation>Cannot find the archive %1.</translation>
    </message>
    <message>
        <source>one line per occurrence with its context (keyword in context)</source>
        <translation>one line per occurrence with its context (keyword in context)</translation>
    </message>
    <message>
        <source>with --kwic: N words of context on either side (default 5)</source>
        <translation>with --kwic: N words of context on either side (default 5)</translation>
    </message>
    <message>
        <source>with --kwic: left1|left2|left3|right1|right2|right3|witness|place (default place)</source>
        <translation>with --kwic: left1|left2|left3|right1|right2|right3|witness|place (default place)</translation>
    </message>
    <message>
        <source>with --kwic: print the occurrences per witness and per spelling</source>
        <translation>with --kwic: print the occurrences per witness and per spelling</translation>
    </message>
    <message>
        <source>with --kwic: json (default), csv or tsv</source>
        <translation>with --kwic: json (default), csv or tsv</translation>
    </message>
    <message>
        <source>search: --%1 goes with --kwic</source>
        <translation>search: --%1 goes with --kwic</translation>
    </message>
    <message>
        <source>search: unknown sort %1 (left1, left2, left3, right1, right2, right3, witness or place)</source>
        <translation>search: unknown sort %1 (left1, left2, left3, right1, right2, right3, witness or place)</translation>
    </message>
    <message>
        <source>search: unknown format %1 (json, csv or tsv)</source>
        <translation>search: unknown format %1 (json, csv or tsv)</translation>
    </message>
    <message>
        <source>With --kwic, each occurrence prints the verse&apos;s fields followed by &quot;left&quot; (the words before, at most N), &quot;match&quot; (the matched text, markings removed) and &quot;right&quot; (the words after). A word is a run of letters: &quot;l&apos;escu&quot; is &quot;l&quot; then &quot;escu&quot;. --sort orders by the first, second or third word before or after, by witness or by place, comparing words folded for case, diacritics and markings in code-point order. --format csv or tsv prints the same as a table (UTF-8; columns witness, folio, laisse, reference, reference_verse, verse, left, match, right). --counts prints instead the occurrences per witness and per spelling.</source>
        <translation>With --kwic, each occurrence prints the verse&apos;s fields followed by &quot;left&quot; (the words before, at most N), &quot;match&quot; (the matched text, markings removed) and &quot;right&quot; (the words after). A word is a run of letters: &quot;l&apos;escu&quot; is &quot;l&quot; then &quot;escu&quot;. --sort orders by the first, second or third word before or after, by witness or by place, comparing words folded for case, diacritics and markings in code-point order. --format csv or tsv prints the same as a table (UTF-8; columns witness, folio, laisse, reference, reference_verse, verse, left, match, right). --counts prints instead the occurrences per witness and per spelling.</translation>
    </message>
    <message>
        <source>svg or png (default: from the suffix of the --out file)</source>
        <translation>svg or png (default: from the suffix of the --out file)</translation>
    </message>
    <message>
        <source>width in pixels</source>
        <translation>width in pixels</translation>
    </message>
    <message>
        <source>Writes the map of the poem (every witness against the places of the poem) as SVG or PNG.</source>
        <translation>Writes the map of the poem (every witness against the places of the poem) as SVG or PNG.</translation>
    </message>
    <message>
        <source>One band per witness of the correspondence tables: its laisses at their places (gaps are lacunae) above the same laisses in its own order; crossing links mark transpositions. The SVG has a &lt;title&gt; for each band. Widths: %1 to %2 pixels.
</source>
        <translation>One band per witness of the correspondence tables: its laisses at their places (gaps are lacunae) above the same laisses in its own order; crossing links mark transpositions. The SVG has a &lt;title&gt; for each band. Widths: %1 to %2 pixels.
</translation>
    </message>
    <message>
        <source>map: --out FILE is required</source>
        <translation>map: --out FILE is required</translation>
    </message>
    <message>
        <source>map: unknown format %1 (svg or png)</source>
        <translation>map: unknown format %1 (svg or png)</translation>
    </message>
    <message>
        <source>map: give --format svg|png, or an --out file ending in .svg or .png</source>
        <translation>map: give --format svg|png, or an --out file ending in .svg or .png</translation>
    </message>
    <message>
        <source>map: --width must be a whole number from %1 to %2</source>
        <translation>map: --width must be a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>map: no data set is loaded</source>
        <translation>map: no data set is loaded</translation>
    </message>
    <message>
        <source>Wrote %1: %2 witnesses over %3 places, %4 × %5 pixels</source>
        <translation>Wrote %1: %2 witnesses over %3 places, %4 × %5 pixels</translation>
    </message>
    <message>
        <source>map: %1</source>
        <translation>map: %1</translation>
    </message>
    <message>
        <source>there is no witness %1</source>
        <translation>there is no witness %1</translation>
    </message>
    <message>
        <source>%1 has no laisse %2</source>
        <translation>%1 has no laisse %2</translation>
    </message>
    <message>
        <source>%1 has no verse %2</source>
        <translation>%1 has no verse %2</translation>
    </message>
    <message>
        <source>Adds, lists, searches, exports and imports the scholar&apos;s notes.</source>
        <translation>Adds, lists, searches, exports and imports the scholar&apos;s notes.</translation>
    </message>
    <message>
        <source>use the notes database FILE</source>
        <translation>use the notes database FILE</translation>
    </message>
    <message>
        <source>the witness S</source>
        <translation>the witness S</translation>
    </message>
    <message>
        <source>verse N (own numbering)</source>
        <translation>verse N (own numbering)</translation>
    </message>
    <message>
        <source>the last verse M of a range</source>
        <translation>the last verse M of a range</translation>
    </message>
    <message>
        <source>laisse N of the witness (own numbering)</source>
        <translation>laisse N of the witness (own numbering)</translation>
    </message>
    <message>
        <source>laisse N of the reference numbering</source>
        <translation>laisse N of the reference numbering</translation>
    </message>
    <message>
        <source>a tag (may be repeated)</source>
        <translation>a tag (may be repeated)</translation>
    </message>
    <message>
        <source>one JSON object per note and line</source>
        <translation>one JSON object per note and line</translation>
    </message>
    <message>
        <source>export format: json, csv or tei</source>
        <translation>export format: json, csv or tei</translation>
    </message>
    <message>
        <source>the file to export to</source>
        <translation>the file to export to</translation>
    </message>
    <message>
        <source>notes: an action is needed: %1</source>
        <translation>notes: an action is needed: %1</translation>
    </message>
    <message>
        <source>notes %1: %2 argument(s) expected</source>
        <translation>notes %1: %2 argument(s) expected</translation>
    </message>
    <message>
        <source>notes: --notes needs a file</source>
        <translation>notes: --notes needs a file</translation>
    </message>
    <message>
        <source>notes add: give one of --verse, --laisse and --reference</source>
        <translation>notes add: give one of --verse, --laisse and --reference</translation>
    </message>
    <message>
        <source>notes add: --%1 needs a number from 1</source>
        <translation>notes add: --%1 needs a number from 1</translation>
    </message>
    <message>
        <source>notes add: --witness is needed</source>
        <translation>notes add: --witness is needed</translation>
    </message>
    <message>
        <source>notes add: --to goes with --verse</source>
        <translation>notes add: --to goes with --verse</translation>
    </message>
    <message>
        <source>notes add: %1</source>
        <translation>notes add: %1</translation>
    </message>
    <message>
        <source>notes export: --format json, csv or tei is needed</source>
        <translation>notes export: --format json, csv or tei is needed</translation>
    </message>
    <message>
        <source>notes export: --out FILE is needed</source>
        <translation>notes export: --out FILE is needed</translation>
    </message>
    <message>
        <source>%1 (nothing was imported)</source>
        <translation>%1 (nothing was imported)</translation>
    </message>
    <message>
        <source>added %1, updated %2, unchanged %3, conflicts %4</source>
        <translation>added %1, updated %2, unchanged %3, conflicts %4</translation>
    </message>
    <message>
        <source>conflict: %1 %2 changed on both sides; the imported version is %3</source>
        <translation>conflict: %1 %2 changed on both sides; the imported version is %3</translation>
    </message>
    <message>
        <source>the PDF file to write</source>
        <translation>the PDF file to write</translation>
    </message>
    <message>
        <source>laisse, synopsis: the witness; concordance: search only it (repeatable)</source>
        <translation>laisse, synopsis: the witness; concordance: search only it (repeatable)</translation>
    </message>
    <message>
        <source>the laisse</source>
        <translation>the laisse</translation>
    </message>
    <message>
        <source>the laisse of this verse</source>
        <translation>the laisse of this verse</translation>
    </message>
    <message>
        <source>N is in the reference edition&apos;s numbering, not the witness&apos;s own</source>
        <translation>N is in the reference edition&apos;s numbering, not the witness&apos;s own</translation>
    </message>
    <message>
        <source>concordance: fold Old French spelling variants</source>
        <translation>concordance: fold Old French spelling variants</translation>
    </message>
    <message>
        <source>concordance: N words of context (default 5)</source>
        <translation>concordance: N words of context (default 5)</translation>
    </message>
    <message>
        <source>concordance: left1|left2|left3|right1|right2|right3|witness|place</source>
        <translation>concordance: left1|left2|left3|right1|right2|right3|witness|place</translation>
    </message>
    <message>
        <source>print: unexpected argument %1</source>
        <translation>print: unexpected argument %1</translation>
    </message>
    <message>
        <source>print %1: give one --witness</source>
        <translation>print %1: give one --witness</translation>
    </message>
    <message>
        <source>print concordance: a QUERY is needed</source>
        <translation>print concordance: a QUERY is needed</translation>
    </message>
    <message>
        <source>print: unknown sort %1</source>
        <translation>print: unknown sort %1</translation>
    </message>
    <message>
        <source>print laisse: witness %1 cannot be read</source>
        <translation>print laisse: witness %1 cannot be read</translation>
    </message>
    <message>
        <source>print laisse: %1</source>
        <translation>print laisse: %1</translation>
    </message>
    <message>
        <source>print synopsis: %1</source>
        <translation>print synopsis: %1</translation>
    </message>
    <message>
        <source>print concordance: the search index could not be built</source>
        <translation>print concordance: the search index could not be built</translation>
    </message>
    <message>
        <source>print concordance: %1</source>
        <translation>print concordance: %1</translation>
    </message>
    <message>
        <source>Writes the printed pages of a laisse, a synopsis, a concordance or the map as PDF.</source>
        <translation>Writes the printed pages of a laisse, a synopsis, a concordance or the map as PDF.</translation>
    </message>
    <message>
        <source>print laisse --witness S (--laisse N | --verse N) [--reference] --out FILE.pdf
print synopsis --witness S (--laisse N | --verse N) [--reference] --out FILE.pdf
print concordance [--witness S]... [--spelling] [--context N] [--sort KEY] --out FILE.pdf QUERY
print map --out FILE.pdf
The pages are those File &gt; Print... prints: a header naming the view, the witness, the place and the date, and page numbers &quot;n / N&quot;. The file is written whole or not at all; a place that does not exist is reported with exit status 1.</source>
        <translation>print laisse --witness S (--laisse N | --verse N) [--reference] --out FILE.pdf
print synopsis --witness S (--laisse N | --verse N) [--reference] --out FILE.pdf
print concordance [--witness S]... [--spelling] [--context N] [--sort KEY] --out FILE.pdf QUERY
print map --out FILE.pdf
The pages are those File &gt; Print... prints: a header naming the view, the witness, the place and the date, and page numbers &quot;n / N&quot;. The file is written whole or not at all; a place that does not exist is reported with exit status 1.</translation>
    </message>
    <message>
        <source>laisse, synopsis, concordance or map</source>
        <translation>laisse, synopsis, concordance or map</translation>
    </message>
    <message>
        <source>concordance: what to find</source>
        <translation>concordance: what to find</translation>
    </message>
    <message>
        <source>print: name the view to print: %1</source>
        <translation>print: name the view to print: %1</translation>
    </message>
    <message>
        <source>print: --out FILE.pdf is required</source>
        <translation>print: --out FILE.pdf is required</translation>
    </message>
    <message>
        <source>print: no data set is loaded</source>
        <translation>print: no data set is loaded</translation>
    </message>
    <message>
        <source>Finds a word or phrase in every witness, ignoring accents, case and markings; prints one line of JSON per verse found.</source>
        <translation>Finds a word or phrase in every witness, ignoring accents, case and markings; prints one line of JSON per verse found.</translation>
    </message>
    <message>
        <source>QUERY is a full-text query: words, &quot;phrases&quot;, prefix*, AND, OR, NOT, NEAR(a b, 5). Accents, letter case and the editorial markings of the transcription never count.
Each verse found prints {&quot;witness&quot;, &quot;folio&quot;, &quot;laisse&quot;, &quot;reference&quot;, &quot;verse&quot;, &quot;text&quot;, &quot;spans&quot;}: text is the verse as Texte.txt has it, markings included, and spans lists [start, length] of each matched word in it, counted in UTF-16 code units.
Verses come by reference laisse, then witness (P, T, L, C, V7, V4, O), then verse. Exit status 0 with or without verses found; a query that cannot be read prints {&quot;error&quot;: ...} and exits with 2.
</source>
        <translation>QUERY is a full-text query: words, &quot;phrases&quot;, prefix*, AND, OR, NOT, NEAR(a b, 5). Accents, letter case and the editorial markings of the transcription never count.
Each verse found prints {&quot;witness&quot;, &quot;folio&quot;, &quot;laisse&quot;, &quot;reference&quot;, &quot;verse&quot;, &quot;text&quot;, &quot;spans&quot;}: text is the verse as Texte.txt has it, markings included, and spans lists [start, length] of each matched word in it, counted in UTF-16 code units.
Verses come by reference laisse, then witness (P, T, L, C, V7, V4, O), then verse. Exit status 0 with or without verses found; a query that cannot be read prints {&quot;error&quot;: ...} and exits with 2.
</translation>
    </message>
    <message>
        <source>search only witness S (may be repeated)</source>
        <translation>search only witness S (may be repeated)</translation>
    </message>
    <message>
        <source>fold Old French spelling variants (u/v, i/j/y, c/k/qu, doubled consonants, final -z/-s...)</source>
        <translation>fold Old French spelling variants (u/v, i/j/y, c/k/qu, doubled consonants, final -z/-s...)</translation>
    </message>
    <message>
        <source>what to find</source>
        <translation>what to find</translation>
    </message>
    <message>
        <source>search: a QUERY is needed</source>
        <translation>search: a QUERY is needed</translation>
    </message>
    <message>
        <source>No data set was loaded.</source>
        <translation>No data set was loaded.</translation>
    </message>
    <message>
        <source>The search index could not be built.</source>
        <translation>The search index could not be built.</translation>
    </message>
    <message>
        <source>the witness looked up</source>
        <translation>the witness looked up</translation>
    </message>
    <message>
        <source>the laisse looked up</source>
        <translation>the laisse looked up</translation>
    </message>
    <message>
        <source>json (the default), tei or html</source>
        <translation>json (the default), tei or html</translation>
    </message>
    <message>
        <source>Shows one place of the poem in every witness, verses aligned, variants marked.</source>
        <translation>Shows one place of the poem in every witness, verses aligned, variants marked.</translation>
    </message>
    <message>
        <source>The witnesses&apos; laisses at the place are found through the correspondence tables, also through a witness two tables share. Variants are marked against the witness looked up. A place that does not exist is reported on the error stream with exit status 1.

</source>
        <translation>The witnesses&apos; laisses at the place are found through the correspondence tables, also through a witness two tables share. Variants are marked against the witness looked up. A place that does not exist is reported on the error stream with exit status 1.

</translation>
    </message>
    <message>
        <source>synopsis: unknown format %1 (json, tei or html)</source>
        <translation>synopsis: unknown format %1 (json, tei or html)</translation>
    </message>
    <message>
        <source>first reference laisse (default: the first)</source>
        <translation>first reference laisse (default: the first)</translation>
    </message>
    <message>
        <source>last reference laisse (default: the last)</source>
        <translation>last reference laisse (default: the last)</translation>
    </message>
    <message>
        <source>a witness to compare (repeat; default: all)</source>
        <translation>a witness to compare (repeat; default: all)</translation>
    </message>
    <message>
        <source>count differences of spelling too</source>
        <translation>count differences of spelling too</translation>
    </message>
    <message>
        <source>nj (the default) or upgma</source>
        <translation>nj (the default) or upgma</translation>
    </message>
    <message>
        <source>laisses in the sliding window (default 20)</source>
        <translation>laisses in the sliding window (default 20)</translation>
    </message>
    <message>
        <source>fewer shared units: too few shared places (default 10)</source>
        <translation>fewer shared units: too few shared places (default 10)</translation>
    </message>
    <message>
        <source>json, phylip, nexus, newick, dot, csv, svg or png</source>
        <translation>json, phylip, nexus, newick, dot, csv, svg or png</translation>
    </message>
    <message>
        <source>the file to write (default: standard output)</source>
        <translation>the file to write (default: standard output)</translation>
    </message>
    <message>
        <source>Measures agreement and distance between witnesses over a range, their tree, and the nearest witness along the poem.</source>
        <translation>Measures agreement and distance between witnesses over a range, their tree, and the nearest witness along the poem.</translation>
    </message>
    <message>
        <source>Every reference laisse of the range is collated as the synopsis collates it; a variation unit is an aligned verse. Distance = differing units / units both witnesses have; lacunae and missing verses are counted apart, never as differences. A pair sharing fewer than --min-shared units has no distance; the tree and the PHYLIP and NEXUS matrices leave out the witnesses lacking one. Exit status 2 for bad input.
</source>
        <translation>Every reference laisse of the range is collated as the synopsis collates it; a variation unit is an aligned verse. Distance = differing units / units both witnesses have; lacunae and missing verses are counted apart, never as differences. A pair sharing fewer than --min-shared units has no distance; the tree and the PHYLIP and NEXUS matrices leave out the witnesses lacking one. Exit status 2 for bad input.
</translation>
    </message>
    <message>
        <source>tradition: --from must be a laisse number from 1</source>
        <translation>tradition: --from must be a laisse number from 1</translation>
    </message>
    <message>
        <source>tradition: --to must be a laisse number from 1</source>
        <translation>tradition: --to must be a laisse number from 1</translation>
    </message>
    <message>
        <source>tradition: unknown method %1 (nj or upgma)</source>
        <translation>tradition: unknown method %1 (nj or upgma)</translation>
    </message>
    <message>
        <source>tradition: --window must be a number of laisses from 1</source>
        <translation>tradition: --window must be a number of laisses from 1</translation>
    </message>
    <message>
        <source>tradition: --min-shared must be a number from 1</source>
        <translation>tradition: --min-shared must be a number from 1</translation>
    </message>
    <message>
        <source>tradition: --format is required (json, phylip, nexus, newick, dot, csv, svg or png)</source>
        <translation>tradition: --format is required (json, phylip, nexus, newick, dot, csv, svg or png)</translation>
    </message>
    <message>
        <source>tradition: unknown format %1</source>
        <translation>tradition: unknown format %1</translation>
    </message>
    <message>
        <source>tradition: --out FILE is required for svg and png</source>
        <translation>tradition: --out FILE is required for svg and png</translation>
    </message>
    <message>
        <source>no data set is loaded</source>
        <translation>no data set is loaded</translation>
    </message>
    <message>
        <source>fewer than two witnesses share enough places (%1 units) to be measured; lower --min-shared or widen the range</source>
        <translation>fewer than two witnesses share enough places (%1 units) to be measured; lower --min-shared or widen the range</translation>
    </message>
    <message>
        <source>corvane-cli: tradition: left out of the tree (too few shared places): %1</source>
        <translation>corvane-cli: tradition: left out of the tree (too few shared places): %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>the witness</source>
        <translation>the witness</translation>
    </message>
    <message>
        <source>a laisse (own numbering)</source>
        <translation>a laisse (own numbering)</translation>
    </message>
    <message>
        <source>a verse (own numbering)</source>
        <translation>a verse (own numbering)</translation>
    </message>
    <message>
        <source>a folder of folio images</source>
        <translation>a folder of folio images</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>a IIIF Presentation 3 manifest</source>
        <translation>a IIIF Presentation 3 manifest</translation>
    </message>
    <message>
        <source>FILE-OR-URL</source>
        <translation>FILE-OR-URL</translation>
    </message>
    <message>
        <source>the PNG file to write</source>
        <translation>the PNG file to write</translation>
    </message>
    <message>
        <source>list folio, image and zones as JSON</source>
        <translation>list folio, image and zones as JSON</translation>
    </message>
    <message>
        <source>Cuts a verse&apos;s or laisse&apos;s lines from the witness&apos;s folio image, or lists them.</source>
        <translation>Cuts a verse&apos;s or laisse&apos;s lines from the witness&apos;s folio image, or lists them.</translation>
    </message>
    <message>
        <source>--out FILE.png writes the lines&apos; zones stacked (the folio whole when it has none); --json prints {&quot;witness&quot;, &quot;laisse&quot;, &quot;verses&quot;, &quot;folios&quot;: [{&quot;folio&quot;, &quot;image&quot;, &quot;width&quot;, &quot;height&quot;, &quot;zones&quot;: [{&quot;verse&quot;, &quot;x&quot;, &quot;y&quot;, &quot;width&quot;, &quot;height&quot;}]}]}. --images and --manifest may be repeated: the first source holding the folio is used. Without them, the facsimiles chosen in the window, else the demo ones beside Data.zip.
</source>
        <translation>--out FILE.png writes the lines&apos; zones stacked (the folio whole when it has none); --json prints {&quot;witness&quot;, &quot;laisse&quot;, &quot;verses&quot;, &quot;folios&quot;: [{&quot;folio&quot;, &quot;image&quot;, &quot;width&quot;, &quot;height&quot;, &quot;zones&quot;: [{&quot;verse&quot;, &quot;x&quot;, &quot;y&quot;, &quot;width&quot;, &quot;height&quot;}]}]}. --images and --manifest may be repeated: the first source holding the folio is used. Without them, the facsimiles chosen in the window, else the demo ones beside Data.zip.
</translation>
    </message>
    <message>
        <source>facsimile: give either --out FILE.png or --json</source>
        <translation>facsimile: give either --out FILE.png or --json</translation>
    </message>
    <message>
        <source>facsimile: --out writes a PNG file (FILE.png)</source>
        <translation>facsimile: --out writes a PNG file (FILE.png)</translation>
    </message>
    <message>
        <source>no data set was loaded</source>
        <translation>no data set was loaded</translation>
    </message>
    <message>
        <source>verse %1 is not in the text of %2</source>
        <translation>verse %1 is not in the text of %2</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>Wrote %1: %2 × %3 pixels, folio %4 of %5</source>
        <translation>Wrote %1: %2 × %3 pixels, folio %4 of %5</translation>
    </message>
    <message>
        <source>Actions:
  add --witness S --verse N [--to M] [--tag T]... TEXT   prints the new note&apos;s id
  add --witness S --laisse N TEXT, add --reference N TEXT  a note on a laisse
  list [--witness S] [--json]      one note per line (--json: one object per line)
  remove ID
  search QUERY [--json]            full-text query of the notes and their tags
  export --format json|csv|tei --out FILE
  import FILE                      merges an export (JSON, CSV or TEI, told by its
                                   content or name) by the notes&apos; ids
The database is the user&apos;s own (as the window uses) unless --notes names another file. `add` reads the data set to check the place and to keep a hash of its text, never the text. See docs/notes.md for the formats.
</source>
        <translation>Actions:
  add --witness S --verse N [--to M] [--tag T]... TEXT   prints the new note&apos;s id
  add --witness S --laisse N TEXT, add --reference N TEXT  a note on a laisse
  list [--witness S] [--json]      one note per line (--json: one object per line)
  remove ID
  search QUERY [--json]            full-text query of the notes and their tags
  export --format json|csv|tei --out FILE
  import FILE                      merges an export (JSON, CSV or TEI, told by its
                                   content or name) by the notes&apos; ids
The database is the user&apos;s own (as the window uses) unless --notes names another file. `add` reads the data set to check the place and to keep a hash of its text, never the text. See docs/notes.md for the formats.
</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A command&apos;s message: the command&apos;s name, then the message</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 is required</translation>
    </message>
    <message>
        <source>give either --laisse or --verse</source>
        <translation>give either --laisse or --verse</translation>
    </message>
    <message>
        <source>no witness %1 (witnesses: %2)</source>
        <translation>no witness %1 (witnesses: %2)</translation>
    </message>
    <message>
        <source>--context must be a whole number from 0 to %1</source>
        <translation>--context must be a whole number from 0 to %1</translation>
    </message>
</context>
<context>
    <name>DataPacker</name>
    <message>
        <source>cannot add %1: %2</source>
        <translation>cannot add %1: %2</translation>
    </message>
    <message>
        <source>cannot set up %1: %2</source>
        <translation>cannot set up %1: %2</translation>
    </message>
    <message>
        <source>the archive password is empty</source>
        <translation>the archive password is empty</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>the archive %1 would lie inside the folder it packs</source>
        <translation>the archive %1 would lie inside the folder it packs</translation>
    </message>
    <message>
        <source>%1 is a folder or a link: the archive is written only as a plain file</source>
        <translation>%1 is a folder or a link: the archive is written only as a plain file</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>cannot create %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>DataSetCheck</name>
    <message>
        <source>not a table (its name does not end in .txt): ignored</source>
        <translation>not a table (its name does not end in .txt): ignored</translation>
    </message>
    <message>
        <source>the window has four correspondence lists: this table is never shown</source>
        <translation>the window has four correspondence lists: this table is never shown</translation>
    </message>
    <message>
        <source>not a witness of the registry (%1): ignored</source>
        <translation>not a witness of the registry (%1): ignored</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>%1 holds neither Manuscripts nor Correspondances: it is not a data folder</source>
        <translation>%1 holds neither Manuscripts nor Correspondances: it is not a data folder</translation>
    </message>
    <message>
        <source>missing folder: no witness has any laisse</source>
        <translation>missing folder: no witness has any laisse</translation>
    </message>
    <message>
        <source>missing folder: the correspondence lists stay empty</source>
        <translation>missing folder: the correspondence lists stay empty</translation>
    </message>
    <message>
        <source>cannot find the archive %1</source>
        <translation>cannot find the archive %1</translation>
    </message>
    <message>
        <source>cannot create a temporary folder: %1</source>
        <translation>cannot create a temporary folder: %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>stopped by a signal</translation>
    </message>
    <message>
        <source>the archive %1 gave no file below Data (a wrong password, or not a data archive)</source>
        <translation>the archive %1 gave no file below Data (a wrong password, or not a data archive)</translation>
    </message>
</context>
<context>
    <name>ExtractionReport</name>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <source>%1 is not a ZIP archive.</source>
        <translation>%1 is not a ZIP archive.</translation>
    </message>
    <message>
        <source>%1 is truncated: its end is missing.</source>
        <translation>%1 is truncated: its end is missing.</translation>
    </message>
    <message>
        <source>%1 is damaged: its table of contents is inconsistent.</source>
        <translation>%1 is damaged: its table of contents is inconsistent.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: the password is wrong for the files in it.</source>
        <translation>%1 cannot be opened: the password is wrong for the files in it.</translation>
    </message>
    <message>
        <source>refused name, not extracted (%1)</source>
        <translation>refused name, not extracted (%1)</translation>
    </message>
    <message>
        <source>cannot be opened in the archive, not used (%1)</source>
        <translation>cannot be opened in the archive, not used (%1)</translation>
    </message>
    <message>
        <source>damaged in the archive, not used (%1)</source>
        <translation>damaged in the archive, not used (%1)</translation>
    </message>
    <message>
        <source>outside the folder %1, not extracted</source>
        <translation>outside the folder %1, not extracted</translation>
    </message>
</context>
<context>
    <name>Facsimile</name>
    <message>
        <source>%1 line %2: siglum, folder or manifest, and location expected, apart by tabs</source>
        <translation>%1 line %2: siglum, folder or manifest, and location expected, separated by tabs</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is neither folder nor manifest</source>
        <translation>%1 line %2: &quot;%3&quot; is neither folder nor manifest</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB</source>
        <translation>%1 is larger than %2 KB</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>no images for %1</source>
        <translation>no images for %1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 is larger than %2 MB</translation>
    </message>
    <message>
        <source>the facsimile folder %1 of %2 does not exist</source>
        <translation>the facsimile folder %1 of %2 does not exist</translation>
    </message>
    <message>
        <source>%1: another image of folio %2 comes first</source>
        <translation>%1: another image of folio %2 comes first</translation>
    </message>
    <message>
        <source>zones.txt: no image for folio %1 of %2 in %3</source>
        <translation>zones.txt: no image for folio %1 of %2 in %3</translation>
    </message>
    <message>
        <source>no image for folio %1 of %2</source>
        <translation>no image for folio %1 of %2</translation>
    </message>
    <message>
        <source>the region lies outside folio %1 of %2</source>
        <translation>the region lies outside folio %1 of %2</translation>
    </message>
    <message>
        <source>%1: more than %2 tiles for folio %3; not fetched</source>
        <translation>%1: more than %2 tiles for folio %3; not fetched</translation>
    </message>
    <message>
        <source>folio %1 of %2 would be %3 x %4 pixels, more than the limit of %5 MB</source>
        <translation>folio %1 of %2 would be %3 x %4 pixels, more than the limit of %5 MB</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>%1: only http and https addresses are fetched</source>
        <translation>%1: only http and https addresses are fetched</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB; not fetched</source>
        <translation>%1: larger than %2 MB; not fetched</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: cancelled</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1: no answer within %2 s</translation>
    </message>
    <message>
        <source>%1: refused a redirect to %2 (only http and https are followed)</source>
        <translation>%1: refused a redirect to %2 (only http and https are followed)</translation>
    </message>
    <message>
        <source>%1: more than %2 redirects</source>
        <translation>%1: more than %2 redirects</translation>
    </message>
    <message>
        <source>%1: the server answered %2 %3</source>
        <translation>%1: the server answered %2 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: expected %2, the server sent %3</source>
        <translation>%1: expected %2, the server sent %3</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>an image</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>no content type</source>
        <translation>no content type</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: id: the image service has no address</source>
        <translation>%1: id: the image service has no address</translation>
    </message>
    <message>
        <source>%1: profile: not a IIIF Image API level (level0, level1 or level2)</source>
        <translation>%1: profile: not a IIIF Image API level (level0, level1 or level2)</translation>
    </message>
    <message>
        <source>%1: width: the image has no usable width and height</source>
        <translation>%1: width: the image has no usable width and height</translation>
    </message>
    <message>
        <source>%1: tiles: tiles of fewer than %2 pixels a side are not fetched</source>
        <translation>%1: tiles: tiles of fewer than %2 pixels a side are not fetched</translation>
    </message>
    <message>
        <source>%1: a level 0 image service must list its tiles or sizes</source>
        <translation>%1: a level 0 image service must list its tiles or sizes</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>no http(s) image address</source>
        <translation>no http(s) image address</translation>
    </message>
    <message>
        <source>not a list of annotation pages</source>
        <translation>not a list of annotation pages</translation>
    </message>
    <message>
        <source>annotation page %1 is not embedded; it is not fetched</source>
        <translation>annotation page %1 is not embedded; it is not fetched</translation>
    </message>
    <message>
        <source>the target is not a region (#xywh=x,y,w,h) of a canvas</source>
        <translation>the target is not a region (#xywh=x,y,w,h) of a canvas</translation>
    </message>
    <message>
        <source>the target %1 is another canvas</source>
        <translation>the target %1 is another canvas</translation>
    </message>
    <message>
        <source>no TextualBody names the verse</source>
        <translation>no TextualBody names the verse</translation>
    </message>
    <message>
        <source>not a Canvas</source>
        <translation>not a Canvas</translation>
    </message>
    <message>
        <source>no folio name</source>
        <translation>no folio name</translation>
    </message>
    <message>
        <source>the canvas has no usable width and height</source>
        <translation>the canvas has no usable width and height</translation>
    </message>
    <message>
        <source>the canvas gives no image of folio %1</source>
        <translation>the canvas gives no image of folio %1</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation>%1: larger than %2 MB</translation>
    </message>
    <message>
        <source>%1: a IIIF Presentation 2 manifest (sc:Manifest); Corvane reads Presentation 3</source>
        <translation>%1: a IIIF Presentation 2 manifest (sc:Manifest); Corvane reads Presentation 3</translation>
    </message>
    <message>
        <source>%1: not a IIIF manifest (the top object&apos;s type is not &quot;Manifest&quot;)</source>
        <translation>%1: not a IIIF manifest (the top object&apos;s type is not &quot;Manifest&quot;)</translation>
    </message>
    <message>
        <source>%1: items: a Presentation 3 manifest lists its canvases in &quot;items&quot;</source>
        <translation>%1: items: a Presentation 3 manifest lists its canvases in &quot;items&quot;</translation>
    </message>
    <message>
        <source>%1 is not an image that can be read (%2)</source>
        <translation>%1 is not an image that can be read (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, more than the limit of %4 MB decoded; not loaded</source>
        <translation>%1 is %2 x %3 pixels, more than the limit of %4 MB decoded; not loaded</translation>
    </message>
    <message>
        <source>%1 could not be decoded: %2</source>
        <translation>%1 could not be decoded: %2</translation>
    </message>
    <message>
        <source>%1 is cut short (%2 bytes): the image is incomplete</source>
        <translation>%1 is cut short (%2 bytes): the image is incomplete</translation>
    </message>
    <message>
        <source>there is no witness %1</source>
        <translation>there is no witness %1</translation>
    </message>
    <message>
        <source>verse %1 of %2 does not exist</source>
        <translation>verse %1 of %2 does not exist</translation>
    </message>
    <message>
        <source>laisse %1 of %2 does not exist</source>
        <translation>laisse %1 of %2 does not exist</translation>
    </message>
    <message>
        <source>the text of %1 is not available</source>
        <translation>the text of %1 is not available</translation>
    </message>
    <message>
        <source>the text of %1 cannot be read</source>
        <translation>the text of %1 cannot be read</translation>
    </message>
    <message>
        <source>%1 line %2: not text (a control character or bytes that are not UTF-8)</source>
        <translation>%1 line %2: not text (a control character or bytes that are not UTF-8)</translation>
    </message>
    <message>
        <source>%1 line %2: three fields expected (folio, verse, x,y,width,height), found %3</source>
        <translation>%1 line %2: three fields expected (folio, verse, x,y,width,height), found %3</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not x,y,width,height in whole pixels</source>
        <translation>%1 line %2: &quot;%3&quot; is not x,y,width,height in whole pixels</translation>
    </message>
    <message>
        <source>no images</source>
        <translation>no images</translation>
    </message>
    <message>
        <source>no zone for verse %1</source>
        <translation>no zone for verse %1</translation>
    </message>
</context>
<context>
    <name>IndexRecords</name>
    <message>
        <source>blank line (skipped)</source>
        <translation>blank line (skipped)</translation>
    </message>
    <message>
        <source>no tab in this line: the record is skipped</source>
        <translation>no tab in this line: the record is skipped</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a plain number (digits, no leading zero, no space): lookups never find it</source>
        <translation>%1 &quot;%2&quot; is not a plain number (digits, no leading zero, no space): lookups never find it</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Text of the laisse</source>
        <translation>Text of the laisse</translation>
    </message>
    <message>
        <source>The lines of the laisse: folio, laisse, verse and text. Ctrl+C copies the selected lines.</source>
        <translation>The lines of the laisse: folio, laisse, verse and text. Ctrl+C copies the selected lines.</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manuscript</translation>
    </message>
    <message>
        <source>The witness whose laisse or verse you look up</source>
        <translation>The witness whose laisse or verse you look up</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>The numbering of the number you type: the witness&apos;s own (Electronic Edition) or Dravelle&apos;s</source>
        <translation>The numbering of the number you type: the witness&apos;s own (Electronic Edition) or Dravelle&apos;s</translation>
    </message>
    <message>
        <source>Laisse or verse</source>
        <translation>Laisse or verse</translation>
    </message>
    <message>
        <source>Whether the number you type is a laisse or a verse</source>
        <translation>Whether the number you type is a laisse or a verse</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>The laisse or verse number to look up; Return looks it up (Ctrl+L comes back here)</source>
        <translation>The laisse or verse number to look up; Return looks it up (Ctrl+L comes back here)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Look up the number</source>
        <translation>Look up the number</translation>
    </message>
    <message>
        <source>Manuscript caption</source>
        <translation>Manuscript caption</translation>
    </message>
    <message>
        <source>Names the manuscript menu below it</source>
        <translation>Names the manuscript menu below it</translation>
    </message>
    <message>
        <source>Edition caption</source>
        <translation>Edition caption</translation>
    </message>
    <message>
        <source>Names the edition menu below it</source>
        <translation>Names the edition menu below it</translation>
    </message>
    <message>
        <source>Laisse or verse caption</source>
        <translation>Laisse or verse caption</translation>
    </message>
    <message>
        <source>Names the laisse/verse menu below it</source>
        <translation>Names the laisse/verse menu below it</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Who funded and made the database</source>
        <translation>Who funded and made the database</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Messages: a witness&apos;s description, a number that does not exist, the witness a list row opened</source>
        <translation>Messages: a witness&apos;s description, a number that does not exist, the witness a list row opened</translation>
    </message>
    <message>
        <source>Belmor logo</source>
        <translation>Belmor logo</translation>
    </message>
    <message>
        <source>Opens the project&apos;s home page</source>
        <translation>Opens the project&apos;s home page</translation>
    </message>
    <message>
        <source>Help on the lists</source>
        <translation>Help on the lists</translation>
    </message>
    <message>
        <source>How the correspondence lists are used</source>
        <translation>How the correspondence lists are used</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>The font of the text and correspondence lists</source>
        <translation>The font of the text and correspondence lists</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>The size of the lists&apos; text, in points</source>
        <translation>The size of the lists&apos; text, in points</translation>
    </message>
    <message>
        <source>Font caption</source>
        <translation>Font caption</translation>
    </message>
    <message>
        <source>Names the font menu beside it</source>
        <translation>Names the font menu beside it</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copy the selection</translation>
    </message>
    <message>
        <source>Copies the selected lines: as they are, without the markings, or arranged for citation</source>
        <translation>Copies the selected lines: as they are, without the markings, or arranged for citation</translation>
    </message>
    <message>
        <source>Previous laisse</source>
        <translation>Previous laisse</translation>
    </message>
    <message>
        <source>Shows the laisse before this one (Page Up, Alt+Up)</source>
        <translation>Shows the laisse before this one (Page Up, Alt+Up)</translation>
    </message>
    <message>
        <source>Next laisse</source>
        <translation>Next laisse</translation>
    </message>
    <message>
        <source>Shows the laisse after this one (Page Down, Alt+Down)</source>
        <translation>Shows the laisse after this one (Page Down, Alt+Down)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>How to look up a laisse or a verse</source>
        <translation>How to look up a laisse or a verse</translation>
    </message>
    <message>
        <source>Vaudrel project logo</source>
        <translation>Vaudrel project logo</translation>
    </message>
    <message>
        <source>Corvane : base de données de la chanson de geste, en hommage à Thibor Dravelle (1868-1941), par Aurèle Belmor</source>
        <translation>Corvane: database of the chanson de geste, in homage to Thibor Dravelle (1868-1941), by Aurèle Belmor</translation>
    </message>
    <message>
        <source>Database funded by the Fondation Aubrelle (research grant FA-2016-0473) through the projects Vaudrel I (mss. P, T, L) and Vaudrel II (mss. C, V7, V4, O). Author: Aurèle Belmor, Department of Romance Philology, University of Lanvoy.</source>
        <translation>Database funded by the Fondation Aubrelle (research grant FA-2016-0473) through the projects Vaudrel I (mss. P, T, L) and Vaudrel II (mss. C, V7, V4, O). Author: Aurèle Belmor, Department of Romance Philology, University of Lanvoy.</translation>
    </message>
    <message>
        <source>You can get the laisse text of each manuscript by clicking an item of the lists (which are made from the laisses&apos; correpondence data of Thibor Dravelle&apos;s edition).</source>
        <translation>You can get the laisse text of each manuscript by clicking an item of the lists (which are made from the laisse correspondence data of Thibor Dravelle&apos;s edition).</translation>
    </message>
    <message>
        <source>Select an item in the menus &quot;manuscript&quot;,  &quot;edition&quot; and &quot;laisse/verse&quot; and input a verse number or laisse number and push the OK button or push the return of your keyboard. Then you can get the text of a laisse, and at the same time the list of laisse correspondances. </source>
        <translation>Select an item in the menus &quot;manuscript&quot;, &quot;edition&quot; and &quot;laisse/verse&quot;, type a verse number or laisse number and press the OK button or the Return key. You then get the text of a laisse and, at the same time, the list of corresponding laisses. </translation>
    </message>
</context>
<context>
    <name>MapTexts</name>
    <message>
        <source>Legend</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Not enough memory for an image of %1 pixels across.</source>
        <translation>Not enough memory for an image of %1 pixels across.</translation>
    </message>
    <message>
        <source>The width must lie between %1 and %2 pixels.</source>
        <translation>The width must lie between %1 and %2 pixels.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>own order</source>
        <translation>own order</translation>
    </message>
    <message>
        <source>fragment</source>
        <translation>fragment</translation>
    </message>
    <message>
        <source>Map of the poem: every witness against the places of the poem</source>
        <translation>Map of the poem: every witness against the places of the poem</translation>
    </message>
    <message>
        <source>Witness %1</source>
        <translation>Witness %1</translation>
    </message>
    <message>
        <source>Fragment %1 (numbered by the tables only)</source>
        <translation>Fragment %1 (numbered by the tables only)</translation>
    </message>
    <message>
        <source>1 laisse placed</source>
        <translation>1 laisse placed</translation>
    </message>
    <message>
        <source>%1 laisses placed</source>
        <translation>%1 laisses placed</translation>
    </message>
    <message>
        <source>1 lacuna</source>
        <translation>1 lacuna</translation>
    </message>
    <message>
        <source>%1 lacunae</source>
        <translation>%1 lacunae</translation>
    </message>
    <message>
        <source>1 laisse out of order</source>
        <translation>1 laisse out of order</translation>
    </message>
    <message>
        <source>%1 laisses out of order</source>
        <translation>%1 laisses out of order</translation>
    </message>
    <message>
        <source>1 own laisse in no table</source>
        <translation>1 own laisse in no table</translation>
    </message>
    <message>
        <source>%1 own laisses in no table</source>
        <translation>%1 own laisses in no table</translation>
    </message>
    <message>
        <source>Place %1 (table %2, row %3)</source>
        <translation>Place %1 (table %2, row %3)</translation>
    </message>
    <message>
        <source>Fragment %1</source>
        <translation>Fragment %1</translation>
    </message>
    <message>
        <source>Laisse %1 (the tables&apos; number; no text)</source>
        <translation>Laisse %1 (the tables&apos; number; no text)</translation>
    </message>
    <message>
        <source>Own laisse %1, reference laisse %2</source>
        <translation>Own laisse %1, reference laisse %2</translation>
    </message>
    <message>
        <source>Reference laisse %1, without own number in ML.txt</source>
        <translation>Reference laisse %1, without own number in ML.txt</translation>
    </message>
    <message>
        <source>Out of the poem&apos;s order (transposed)</source>
        <translation>Out of the poem&apos;s order (transposed)</translation>
    </message>
    <message>
        <source>One own laisse for several places</source>
        <translation>One own laisse for several places</translation>
    </message>
    <message>
        <source>Several laisses at one place</source>
        <translation>Several laisses at one place</translation>
    </message>
    <message>
        <source>Places of the poem, in the order of the correspondence tables</source>
        <translation>Places of the poem, in the order of the correspondence tables</translation>
    </message>
    <message>
        <source>laisse at its place</source>
        <translation>laisse at its place</translation>
    </message>
    <message>
        <source>lacuna: the tables record no laisse</source>
        <translation>lacuna: the tables record no laisse</translation>
    </message>
    <message>
        <source>one own laisse for several places</source>
        <translation>one own laisse for several places</translation>
    </message>
    <message>
        <source>several laisses at one place</source>
        <translation>several laisses at one place</translation>
    </message>
    <message>
        <source>out of order (transposition)</source>
        <translation>out of order (transposition)</translation>
    </message>
    <message>
        <source>no own number in ML.txt</source>
        <translation>no own number in ML.txt</translation>
    </message>
    <message>
        <source>current place</source>
        <translation>current place</translation>
    </message>
    <message>
        <source>Each band is one witness. Upper row: its laisses at their places in the poem (gaps are lacunae). Lower row: the same laisses in the witness&apos;s own order. Slanted links join the two; links that cross mark a transposition.</source>
        <translation>Each band is one witness. Upper row: its laisses at their places in the poem (gaps are lacunae). Lower row: the same laisses in the witness&apos;s own order. Slanted links join the two; links that cross mark a transposition.</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>A bookmark cannot be placed there: %1.</source>
        <translation>A bookmark cannot be placed there: %1.</translation>
    </message>
    <message>
        <source>The bookmark could not be saved</source>
        <translation>The bookmark could not be saved</translation>
    </message>
    <message>
        <source>The bookmark could not be removed</source>
        <translation>The bookmark could not be removed</translation>
    </message>
    <message>
        <source>There is no bookmark %1.</source>
        <translation>There is no bookmark %1.</translation>
    </message>
    <message>
        <source>A reading list needs a name.</source>
        <translation>A reading list needs a name.</translation>
    </message>
    <message>
        <source>A reading list cannot hold %1: %2.</source>
        <translation>A reading list cannot hold %1: %2.</translation>
    </message>
    <message>
        <source>The reading list could not be saved</source>
        <translation>The reading list could not be saved</translation>
    </message>
    <message>
        <source>The reading list could not be removed</source>
        <translation>The reading list could not be removed</translation>
    </message>
    <message>
        <source>There is no reading list %1.</source>
        <translation>There is no reading list %1.</translation>
    </message>
    <message>
        <source>The notes database %1 cannot be used: %2. It is left as it is; the reader works without notes.</source>
        <translation>The notes database %1 cannot be used: %2. It is left as it is; the reader works without notes.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>its folder cannot be made</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>it cannot be opened</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>it cannot be written to</translation>
    </message>
    <message>
        <source>it is not a Corvane notes database</source>
        <translation>it is not a Corvane notes database</translation>
    </message>
    <message>
        <source>it was written by a newer version of Corvane (schema %1; this version reads up to %2)</source>
        <translation>it was written by a newer version of Corvane (schema %1; this version reads up to %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no notes database</source>
        <translation>no notes database</translation>
    </message>
    <message>
        <source>A note cannot be placed there: %1.</source>
        <translation>A note cannot be placed there: %1.</translation>
    </message>
    <message>
        <source>The note could not be saved</source>
        <translation>The note could not be saved</translation>
    </message>
    <message>
        <source>There is no note %1.</source>
        <translation>There is no note %1.</translation>
    </message>
    <message>
        <source>The note could not be removed</source>
        <translation>The note could not be removed</translation>
    </message>
    <message>
        <source>Reading the notes failed:</source>
        <translation>Reading the notes failed:</translation>
    </message>
    <message>
        <source>The notes cannot be searched</source>
        <translation>The notes cannot be searched</translation>
    </message>
    <message>
        <source>an object is expected</source>
        <translation>an object is expected</translation>
    </message>
    <message>
        <source>a list is expected</source>
        <translation>a list is expected</translation>
    </message>
    <message>
        <source>a text is expected</source>
        <translation>a text is expected</translation>
    </message>
    <message>
        <source>a whole number from 1 is expected</source>
        <translation>a whole number from 1 is expected</translation>
    </message>
    <message>
        <source>a time such as 2024-05-01T10:00:00.000Z is expected</source>
        <translation>a time such as 2024-05-01T10:00:00.000Z is expected</translation>
    </message>
    <message>
        <source>a UUID is expected</source>
        <translation>a UUID is expected</translation>
    </message>
    <message>
        <source>%1 comes twice</source>
        <translation>%1 comes twice</translation>
    </message>
    <message>
        <source>verses, laisse or reference is expected</source>
        <translation>verses, laisse or reference is expected</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>the file</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is expected</source>
        <translation>&quot;%1&quot; is expected</translation>
    </message>
    <message>
        <source>version %1 comes from a newer Corvane (this one reads up to %2)</source>
        <translation>version %1 comes from a newer Corvane (this one reads up to %2)</translation>
    </message>
    <message>
        <source>a SHA-256 in hex is expected</source>
        <translation>a SHA-256 in hex is expected</translation>
    </message>
    <message>
        <source>a tag is one line of text</source>
        <translation>a tag is one line of text</translation>
    </message>
    <message>
        <source>a reading list needs a name</source>
        <translation>a reading list needs a name</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>The import could not start</source>
        <translation>The import could not start</translation>
    </message>
    <message>
        <source>The note %1 cannot be placed there: %2.</source>
        <translation>The note %1 cannot be placed there: %2.</translation>
    </message>
    <message>
        <source>note %1</source>
        <translation>note %1</translation>
    </message>
    <message>
        <source>The note %1 could not be imported</source>
        <translation>The note %1 could not be imported</translation>
    </message>
    <message>
        <source>The bookmark %1 cannot be placed there: %2.</source>
        <translation>The bookmark %1 cannot be placed there: %2.</translation>
    </message>
    <message>
        <source>bookmark %1</source>
        <translation>bookmark %1</translation>
    </message>
    <message>
        <source>The bookmark %1 could not be imported</source>
        <translation>The bookmark %1 could not be imported</translation>
    </message>
    <message>
        <source>The reading list %1 cannot hold %2: %3.</source>
        <translation>The reading list %1 cannot hold %2: %3.</translation>
    </message>
    <message>
        <source>reading list %1</source>
        <translation>reading list %1</translation>
    </message>
    <message>
        <source>The reading list %1 could not be imported</source>
        <translation>The reading list %1 could not be imported</translation>
    </message>
    <message>
        <source>The import could not be saved</source>
        <translation>The import could not be saved</translation>
    </message>
    <message>
        <source>The notes could not be brought from version %1 to %2: %3</source>
        <translation>The notes could not be brought from version %1 to %2: %3</translation>
    </message>
    <message>
        <source>a place in the reference numbering names no witness</source>
        <translation>a place in the reference numbering names no witness</translation>
    </message>
    <message>
        <source>the witness must be a siglum of letters and digits</source>
        <translation>the witness must be a siglum of letters and digits</translation>
    </message>
    <message>
        <source>numbers start at 1</source>
        <translation>numbers start at 1</translation>
    </message>
    <message>
        <source>the last verse comes before the first</source>
        <translation>the last verse comes before the first</translation>
    </message>
    <message>
        <source>a laisse is one number</source>
        <translation>a laisse is one number</translation>
    </message>
    <message>
        <source>a note covers at most %1 verses</source>
        <translation>a note covers at most %1 verses</translation>
    </message>
    <message>
        <source>%1 laisse %2</source>
        <translation>%1 laisse %2</translation>
    </message>
    <message>
        <source>laisse %1 (reference)</source>
        <translation>laisse %1 (reference)</translation>
    </message>
    <message>
        <source>written on an earlier text of this verse</source>
        <translation>written on an earlier text of this verse</translation>
    </message>
    <message>
        <source>%1: a quoted field goes on after its closing quote</source>
        <translation>%1: a quoted field goes on after its closing quote</translation>
    </message>
    <message>
        <source>%1: a quote inside a field that is not quoted</source>
        <translation>%1: a quote inside a field that is not quoted</translation>
    </message>
    <message>
        <source>%1: the quoted field that starts here has no closing quote</source>
        <translation>%1: the quoted field that starts here has no closing quote</translation>
    </message>
    <message>
        <source>line %1: the text is not UTF-8</source>
        <translation>line %1: the text is not UTF-8</translation>
    </message>
    <message>
        <source>the column comes twice</source>
        <translation>the column comes twice</translation>
    </message>
    <message>
        <source>the first line names the columns; &quot;%1&quot; is missing</source>
        <translation>the first line names the columns; &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>%1 fields where the first line names %2</source>
        <translation>%1 fields where the first line names %2</translation>
    </message>
    <message>
        <source>note, bookmark, list or entry is expected</source>
        <translation>note, bookmark, list or entry is expected</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>no reading list %1 comes before this entry</source>
        <translation>no reading list %1 comes before this entry</translation>
    </message>
    <message>
        <source>the list has a place at %1 already</source>
        <translation>the list has a place at %1 already</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: the file is empty</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1, read as %2: %3</source>
        <translation>%1, read as %2: %3</translation>
    </message>
    <message>
        <source>a pointer such as #P.236, #P.L12 or #L12 is expected</source>
        <translation>a pointer such as #P.236, #P.L12 or #L12 is expected</translation>
    </message>
    <message>
        <source>targetEnd: a verse of the same witness as target is expected</source>
        <translation>targetEnd: a verse of the same witness as target is expected</translation>
    </message>
    <message>
        <source>a document type declaration is not read</source>
        <translation>a document type declaration is not read</translation>
    </message>
    <message>
        <source>a TEI document is expected (&lt;TEI xmlns=&quot;%1&quot;&gt;)</source>
        <translation>a TEI document is expected (&lt;TEI xmlns=&quot;%1&quot;&gt;)</translation>
    </message>
    <message>
        <source>xml:id: %1 and a UUID are expected</source>
        <translation>xml:id: %1 and a UUID are expected</translation>
    </message>
    <message>
        <source>&lt;date type=&quot;%1&quot;&gt; is missing</source>
        <translation>&lt;date type=&quot;%1&quot;&gt; is missing</translation>
    </message>
    <message>
        <source>the bookmark has no &lt;ref target=&quot;...&quot;&gt;</source>
        <translation>the bookmark has no &lt;ref target=&quot;...&quot;&gt;</translation>
    </message>
    <message>
        <source>the place has no &lt;ref target=&quot;...&quot;&gt;</source>
        <translation>the place has no &lt;ref target=&quot;...&quot;&gt;</translation>
    </message>
</context>
<context>
    <name>PackCommand</name>
    <message>
        <source>the archive to write</source>
        <translation>the archive to write</translation>
    </message>
    <message>
        <source>take the password from the first line of F, not from the build setting</source>
        <translation>take the password from the first line of F, not from the build setting</translation>
    </message>
    <message>
        <source>encrypt with AES-256 (its random salt makes every archive differ in its bytes)</source>
        <translation>encrypt with AES-256 (its random salt makes every archive differ in its bytes)</translation>
    </message>
    <message>
        <source>pack even when the check finds errors</source>
        <translation>pack even when the check finds errors</translation>
    </message>
    <message>
        <source>the password file %1 %2</source>
        <translation>the password file %1 %2</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>has a first line longer than %1 bytes</source>
        <translation>has a first line longer than %1 bytes</translation>
    </message>
    <message>
        <source>holds a NUL byte in its first line</source>
        <translation>holds a NUL byte in its first line</translation>
    </message>
    <message>
        <source>is empty: its first line is the password</source>
        <translation>is empty: its first line is the password</translation>
    </message>
    <message>
        <source>Checks a data folder, then packs it into the archive the reader opens.</source>
        <translation>Checks a data folder, then packs it into the archive the reader opens.</translation>
    </message>
    <message>
        <source>corvane-cli pack DIR --out Data.zip [--aes] [--password-file F] [--force]
DIR is the folder &quot;Data&quot; itself; its files become the entries &quot;Data/...&quot;,
in a fixed order with one fixed date, so the same folder gives the same
archive. The password is never given on the command line.
</source>
        <translation>corvane-cli pack DIR --out Data.zip [--aes] [--password-file F] [--force]
DIR is the folder &quot;Data&quot; itself; its files become the entries &quot;Data/...&quot;,
in a fixed order with one fixed date, so the same folder gives the same
archive. The password is never given on the command line.
</translation>
    </message>
    <message>
        <source>the data folder to pack</source>
        <translation>the data folder to pack</translation>
    </message>
    <message>
        <source>pack: the folder is given as DIR, not with --data or --archive</source>
        <translation>pack: the folder is given as DIR, not with --data or --archive</translation>
    </message>
    <message>
        <source>pack: give one data folder DIR</source>
        <translation>pack: give one data folder DIR</translation>
    </message>
    <message>
        <source>pack: give the archive to write with --out FILE</source>
        <translation>pack: give the archive to write with --out FILE</translation>
    </message>
    <message>
        <source>check: %1 warning(s); corvane-cli --data DIR check lists them</source>
        <translation>check: %1 warning(s); corvane-cli --data DIR check lists them</translation>
    </message>
    <message>
        <source>not packed: the data set has errors (--force packs it anyway)</source>
        <translation>not packed: the data set has errors (--force packs it anyway)</translation>
    </message>
    <message>
        <source>packed %1 into %2</source>
        <translation>packed %1 into %2</translation>
    </message>
</context>
<context>
    <name>PackFiles</name>
    <message>
        <source>%1 is a symbolic link: the data folder must hold only plain files and folders</source>
        <translation>%1 is a symbolic link: the data folder must hold only plain files and folders</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a pipe, socket or device)</source>
        <translation>%1 is not a plain file (a pipe, socket or device)</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>%1 %2, l. %3</source>
        <translation>%1 %2, l. %3</translation>
    </message>
    <message>
        <source>, v. %1</source>
        <translation>, v. %1</translation>
    </message>
    <message>
        <source>Concordance of %1</source>
        <translation>Concordance of %1</translation>
    </message>
    <message>
        <source>%1 occurrences</source>
        <translation>%1 occurrences</translation>
    </message>
    <message>
        <source>Per witness: %1</source>
        <translation>Per witness: %1</translation>
    </message>
    <message>
        <source>Per spelling: %1</source>
        <translation>Per spelling: %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>After</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Concordance</source>
        <translation>Concordance</translation>
    </message>
    <message>
        <source>search: %1</source>
        <translation>search: %1</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Laisse</source>
        <translation>Laisse</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Verse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Map of the poem</source>
        <translation>Map of the poem</translation>
    </message>
    <message numerus="yes">
        <source>%n witness(es)</source>
        <translation>
            <numerusform>%n witness</numerusform>
            <numerusform>%n witnesses</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer or the file could not be opened for printing.</source>
        <translation>The printer or the file could not be opened for printing.</translation>
    </message>
    <message>
        <source>The printer refused a new page.</source>
        <translation>The printer refused a new page.</translation>
    </message>
    <message>
        <source>The pages could not be finished.</source>
        <translation>The pages could not be finished.</translation>
    </message>
    <message>
        <source>Witness %1</source>
        <translation>Witness %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>laisse %1</source>
        <translation>laisse %1</translation>
    </message>
    <message>
        <source>(reference laisse %1)</source>
        <translation>(reference laisse %1)</translation>
    </message>
    <message>
        <source>Synopsis of %1 %2</source>
        <translation>Synopsis of %1 %2</translation>
    </message>
    <message>
        <source>Compared with %1: </source>
        <translation>Compared with %1: </translation>
    </message>
    <message>
        <source>orthographic (dotted)</source>
        <translation>orthographic (dotted)</translation>
    </message>
    <message>
        <source>substantive (underlined)</source>
        <translation>substantive (underlined)</translation>
    </message>
    <message>
        <source>words lacking.</source>
        <translation>words lacking.</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Synopsis</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compared with %1: </source>
        <translation>Compared with %1: </translation>
    </message>
    <message>
        <source>orthographic</source>
        <translation>orthographic</translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>substantive</source>
        <translation>substantive</translation>
    </message>
    <message>
        <source> differences; </source>
        <translation> differences; </translation>
    </message>
    <message>
        <source> words lacking; </source>
        <translation> words lacking; </translation>
    </message>
    <message>
        <source>base witness</source>
        <translation>base witness</translation>
    </message>
    <message>
        <source>no verse here</source>
        <translation>no verse here</translation>
    </message>
    <message>
        <source>%1, verse %2: %3</source>
        <translation>%1, verse %2: %3</translation>
    </message>
    <message>
        <source>words of the base lacking at the end</source>
        <translation>words of the base lacking at the end</translation>
    </message>
    <message>
        <source>words of the base lacking before &quot;%1&quot;</source>
        <translation>words of the base lacking before &quot;%1&quot;</translation>
    </message>
    <message>
        <source>orthographic difference &quot;%1&quot;</source>
        <translation>orthographic difference &quot;%1&quot;</translation>
    </message>
    <message>
        <source>substantive difference &quot;%1&quot;</source>
        <translation>substantive difference &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>SearchIndex</name>
    <message>
        <source>The search ends too early: something is missing at its end.</source>
        <translation>The search ends too early: something is missing at its end.</translation>
    </message>
    <message>
        <source>The search cannot be read at “%1”. Put words with punctuation in &quot;double quotes&quot;.</source>
        <translation>The search cannot be read at “%1”. Put words with punctuation in &quot;double quotes&quot;.</translation>
    </message>
    <message>
        <source>“%1:” is not a word to search. Put words with a colon in &quot;double quotes&quot;.</source>
        <translation>“%1:” is not a word to search. Put words with a colon in &quot;double quotes&quot;.</translation>
    </message>
    <message>
        <source>The search cannot be read. Use words, &quot;phrases&quot;, prefix*, AND, OR, NOT and NEAR(…).</source>
        <translation>The search cannot be read. Use words, &quot;phrases&quot;, prefix*, AND, OR, NOT and NEAR(…).</translation>
    </message>
    <message>
        <source>The search has more than %1 words. Search for fewer words at a time.</source>
        <translation>The search has more than %1 words. Search for fewer words at a time.</translation>
    </message>
    <message>
        <source>The prefixes* of the search stand for more than %1 words together. Give longer prefixes, or fewer.</source>
        <translation>The prefixes* of the search stand for more than %1 words together. Give longer prefixes, or fewer.</translation>
    </message>
</context>
<context>
    <name>StartupProgress</name>
    <message>
        <source>Extracting %1… %2 of %3 files</source>
        <translation>Extracting %1… %2 of %3 files</translation>
    </message>
    <message>
        <source>Witnesses loaded: %1 of %2</source>
        <translation>Witnesses loaded: %1 of %2</translation>
    </message>
    <message>
        <source>Loading witness %1… (%2 of %3)</source>
        <translation>Loading witness %1… (%2 of %3)</translation>
    </message>
    <message>
        <source>Loading the correspondence tables…</source>
        <translation>Loading the correspondence tables…</translation>
    </message>
</context>
<context>
    <name>Synopsis</name>
    <message>
        <source>&quot;%1&quot; is not a laisse or verse number.</source>
        <translation>&quot;%1&quot; is not a laisse or verse number.</translation>
    </message>
    <message>
        <source>Verse %1 does not exist in %2.</source>
        <translation>Verse %1 does not exist in %2.</translation>
    </message>
    <message>
        <source>Laisse %1 does not exist in %2.</source>
        <translation>Laisse %1 does not exist in %2.</translation>
    </message>
    <message>
        <source>There is no witness %1.</source>
        <translation>There is no witness %1.</translation>
    </message>
    <message>
        <source>There is no witness %1 to compare with.</source>
        <translation>There is no witness %1 to compare with.</translation>
    </message>
    <message>
        <source>Synopsis of laisse %1 of %2</source>
        <translation>Synopsis of laisse %1 of %2</translation>
    </message>
    <message>
        <source>(reference laisse %1)</source>
        <translation>(reference laisse %1)</translation>
    </message>
    <message>
        <source>%1 (ref. %2)</source>
        <translation>%1 (ref. %2)</translation>
    </message>
    <message>
        <source>laisse %1</source>
        <translation>laisse %1</translation>
    </message>
    <message>
        <source>fol. %1</source>
        <translation>fol. %1</translation>
    </message>
    <message>
        <source>no laisse here</source>
        <translation>no laisse here</translation>
    </message>
    <message>
        <source>text not available</source>
        <translation>text not available</translation>
    </message>
    <message>
        <source>text could not be read</source>
        <translation>text could not be read</translation>
    </message>
    <message>
        <source>Compared with %1: &lt;span class=&quot;orth&quot;&gt;orthographic&lt;/span&gt; and &lt;span class=&quot;subst&quot;&gt;substantive&lt;/span&gt; differences; &lt;span class=&quot;subst lack&quot;&gt;‸&lt;/span&gt; words lacking.</source>
        <translation>Compared with %1: &lt;span class=&quot;orth&quot;&gt;orthographic&lt;/span&gt; and &lt;span class=&quot;subst&quot;&gt;substantive&lt;/span&gt; differences; &lt;span class=&quot;subst lack&quot;&gt;‸&lt;/span&gt; words lacking.</translation>
    </message>
</context>
<context>
    <name>TableCheck</name>
    <message>
        <source>empty line: it still counts as a row, without laisses</source>
        <translation>empty line: it still counts as a row, without laisses</translation>
    </message>
    <message>
        <source>empty cell (ignored)</source>
        <translation>empty cell (ignored)</translation>
    </message>
    <message>
        <source>cell &quot;%1&quot; has no &quot;=&quot;: it is ignored</source>
        <translation>cell &quot;%1&quot; has no &quot;=&quot;: it is ignored</translation>
    </message>
    <message>
        <source>cell &quot;%1&quot;: the text from its second &quot;=&quot; on is ignored</source>
        <translation>cell &quot;%1&quot;: the text from its second &quot;=&quot; on is ignored</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is not a known siglum: no witness&apos;s lookup reads it (reported once per table)</source>
        <translation>column &quot;%1&quot; is not a known siglum: no witness&apos;s lookup reads it (reported once per table)</translation>
    </message>
    <message>
        <source>column %1 is named twice on this line (%2 and %3): the row lists both laisses</source>
        <translation>column %1 is named twice on this line (%2 and %3): the row lists both laisses</translation>
    </message>
    <message>
        <source>entry &quot;%1&quot; of column %2 is not a number</source>
        <translation>entry &quot;%1&quot; of column %2 is not a number</translation>
    </message>
    <message>
        <source>entry %1 of column %2 is shown as 000; write 0 for no laisse</source>
        <translation>entry %1 of column %2 is shown as 000; write 0 for no laisse</translation>
    </message>
    <message>
        <source>entry %1 of column %2 is not written with three digits and no further leading zeros: lookups look for %3 and never find it</source>
        <translation>entry %1 of column %2 is not written with three digits and no further leading zeros: lookups look for %3 and never find it</translation>
    </message>
    <message>
        <source>laisse %1 of %2 is not in %2&apos;s ML.txt as a reference laisse: the correspondence lists show &quot;-&quot; for it</source>
        <translation>laisse %1 of %2 is not in %2&apos;s ML.txt as a reference laisse: the correspondence lists show &quot;-&quot; for it</translation>
    </message>
</context>
<context>
    <name>TextFileScan</name>
    <message>
        <source>starts with a byte-order mark; the program skips it, other tools may not</source>
        <translation>starts with a byte-order mark; the program skips it, other tools may not</translation>
    </message>
    <message>
        <source>line ends with %1 where the file&apos;s first lines end with %2 (mixed line ends)</source>
        <translation>line ends with %1 where the file&apos;s first lines end with %2 (mixed line ends)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>not UTF-8: the program shows replacement characters here</source>
        <translation>not UTF-8: the program shows replacement characters here</translation>
    </message>
    <message>
        <source>not UTF-8: the program shows replacement characters here and on %1 more lines</source>
        <translation>not UTF-8: the program shows replacement characters here and on %1 more lines</translation>
    </message>
    <message>
        <source>reading stopped early: %1</source>
        <translation>reading stopped early: %1</translation>
    </message>
</context>
<context>
    <name>ThisApp</name>
    <message>
        <source>Corvane looks for a file named exactly &quot;%1&quot; (capitals count) in these folders, in this order:</source>
        <translation>Corvane looks for a file named exactly &quot;%1&quot; (capitals count) in these folders, in this order:</translation>
    </message>
    <message>
        <source>Another running Corvane reads data that did not come from %1. Quit it and start Corvane again.</source>
        <translation>Another running Corvane reads data that did not come from %1. Quit it and start Corvane again.</translation>
    </message>
    <message>
        <source>Some data files are damaged in the archive or could not be read completely; Corvane goes on with what it could load.</source>
        <translation>Some data files are damaged in the archive or could not be read completely; Corvane goes on with what it could load.</translation>
    </message>
</context>
<context>
    <name>Tradition</name>
    <message>
        <source>No two of the witnesses share a place in the range.</source>
        <translation>No two of the witnesses share a place in the range.</translation>
    </message>
    <message>
        <source>There is no witness %1.</source>
        <translation>There is no witness %1.</translation>
    </message>
    <message>
        <source>At least two witnesses are needed to compare them.</source>
        <translation>At least two witnesses are needed to compare them.</translation>
    </message>
    <message>
        <source>The range %1 to %2 holds no laisse.</source>
        <translation>The range %1 to %2 holds no laisse.</translation>
    </message>
    <message>
        <source>No witness has a laisse in the range.</source>
        <translation>No witness has a laisse in the range.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>Laisse %1 of %2 was passed over: %3</source>
        <translation>Laisse %1 of %2 was passed over: %3</translation>
    </message>
    <message>
        <source>%1 tree of %2 witnesses, laisses %3 to %4 of %5, %6 differences</source>
        <translation>%1 tree of %2 witnesses, laisses %3 to %4 of %5, %6 differences</translation>
    </message>
    <message>
        <source>Neighbour-joining</source>
        <translation>Neighbour-joining</translation>
    </message>
    <message>
        <source>substantive and orthographic</source>
        <translation>substantive and orthographic</translation>
    </message>
    <message>
        <source>substantive</source>
        <translation>substantive</translation>
    </message>
    <message>
        <source>Fewer than two witnesses share enough places (%1 units) to be measured.</source>
        <translation>Fewer than two witnesses share enough places (%1 units) to be measured.</translation>
    </message>
    <message>
        <source>Window: laisses %1 to %2 of %3 (%4 places)</source>
        <translation>Window: laisses %1 to %2 of %3 (%4 places)</translation>
    </message>
    <message>
        <source>%1 shares too few places with any other witness here.</source>
        <translation>%1 shares too few places with any other witness here.</translation>
    </message>
    <message>
        <source>Nearest to %1: %2, distance %3 here, %4 over the whole range</source>
        <translation>Nearest to %1: %2, distance %3 here, %4 over the whole range</translation>
    </message>
    <message>
        <source>too few shared places</source>
        <translation>too few shared places</translation>
    </message>
    <message>
        <source>The width must be %1 to %2 pixels.</source>
        <translation>The width must be %1 to %2 pixels.</translation>
    </message>
    <message>
        <source>The SVG could not be written.</source>
        <translation>The SVG could not be written.</translation>
    </message>
    <message>
        <source>The PNG could not be written.</source>
        <translation>The PNG could not be written.</translation>
    </message>
</context>
<context>
    <name>TraditionalEntry</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>cannot start compressing %1</source>
        <translation>cannot start compressing %1</translation>
    </message>
</context>
<context>
    <name>WitnessCheck</name>
    <message>
        <source>missing witness folder: the witness %1 has no laisses</source>
        <translation>missing witness folder: the witness %1 has no laisses</translation>
    </message>
    <message>
        <source>verse</source>
        <translation>verse</translation>
    </message>
    <message>
        <source>laisse</source>
        <translation>laisse</translation>
    </message>
    <message>
        <source>missing index file: the witness loads without it</source>
        <translation>missing index file: the witness loads without it</translation>
    </message>
    <message>
        <source>missing: the program says that the text of %1 is not yet available</source>
        <translation>missing: the program says that the text of %1 is not yet available</translation>
    </message>
    <message>
        <source>laisse %1 is also on line %2: this line replaces it, so the lines listed there are never shown</source>
        <translation>laisse %1 is also on line %2: this line replaces it, so the lines listed there are never shown</translation>
    </message>
    <message>
        <source>position &quot;%1&quot; names no line of Texte.txt</source>
        <translation>position &quot;%1&quot; names no line of Texte.txt</translation>
    </message>
    <message>
        <source>verse %1 is also on line %2: this line replaces it</source>
        <translation>verse %1 is also on line %2: this line replaces it</translation>
    </message>
    <message>
        <source>laisse &quot;%1&quot; is not in LV.txt: looking up verse %2 finds nothing</source>
        <translation>laisse &quot;%1&quot; is not in LV.txt: looking up verse %2 finds nothing</translation>
    </message>
    <message>
        <source>reference %1</source>
        <translation>reference %1</translation>
    </message>
    <message>
        <source>%1 %2 is also on line %3: only this line&apos;s reference number counts for it, so the two directions of the index are not each other&apos;s inverse</source>
        <translation>%1 %2 is also on line %3: only this line&apos;s reference number counts for it, so the two directions of the index are not each other&apos;s inverse</translation>
    </message>
    <message>
        <source>reference %1 %2 is also on line %3: it leads only to this line&apos;s %1, so the two directions of the index are not each other&apos;s inverse</source>
        <translation>reference %1 %2 is also on line %3: it leads only to this line&apos;s %1, so the two directions of the index are not each other&apos;s inverse</translation>
    </message>
    <message>
        <source>%1 field(s) instead of four (folio, laisse, verse, text): the display shows empty cells</source>
        <translation>%1 field(s) instead of four (folio, laisse, verse, text): the display shows empty cells</translation>
    </message>
    <message>
        <source>more than four fields: the text after the fourth tab is not shown</source>
        <translation>more than four fields: the text after the fourth tab is not shown</translation>
    </message>
    <message>
        <source>verse &quot;%1&quot; is not in VL.txt: it cannot be looked up</source>
        <translation>verse &quot;%1&quot; is not in VL.txt: it cannot be looked up</translation>
    </message>
    <message>
        <source>names line %1, but Texte.txt has %2 lines: that line is never shown</source>
        <translation>names line %1, but Texte.txt has %2 lines: that line is never shown</translation>
    </message>
</context>
<context>
    <name>corvane-cli</name>
    <message>
        <source>%1: unexpected argument %2</source>
        <translation>%1: unexpected argument %2</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %1: %n page(s)</source>
        <translation>
            <numerusform>Wrote %1: %n page</numerusform>
            <numerusform>Wrote %1: %n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>choose S (P, T, L, C, V7, V4, O) in the witness menu</source>
        <translation>choose S (P, T, L, C, V7, V4, O) in the witness menu</translation>
    </message>
    <message>
        <source>choose position N of the edition menu (0 Electronic Edition, 1 Dravelle)</source>
        <translation>choose position N of the edition menu (0 Electronic Edition, 1 Dravelle)</translation>
    </message>
    <message>
        <source>choose position N of the Laisse/Verse menu</source>
        <translation>choose position N of the Laisse/Verse menu</translation>
    </message>
    <message>
        <source>set the search field to TEXT</source>
        <translation>set the search field to TEXT</translation>
    </message>
    <message>
        <source>press OK</source>
        <translation>press OK</translation>
    </message>
    <message>
        <source>press the previous laisse button</source>
        <translation>press the previous laisse button</translation>
    </message>
    <message>
        <source>press the next laisse button</source>
        <translation>press the next laisse button</translation>
    </message>
    <message>
        <source>go back to the place read before (looked up or opened from a list)</source>
        <translation>go back to the place read before (looked up or opened from a list)</translation>
    </message>
    <message>
        <source>go forward again to the place left with back</source>
        <translation>go forward again to the place left with back</translation>
    </message>
    <message>
        <source>open laisse L of witness S, verse V selected (its own numbering), as a search hit or the map opens it</source>
        <translation>open laisse L of witness S, verse V selected (its own numbering), as a search hit or the map opens it</translation>
    </message>
    <message>
        <source>select row R of correspondence list L (0 to 3); R = -1 clears it</source>
        <translation>select row R of correspondence list L (0 to 3); R = -1 clears it</translation>
    </message>
    <message>
        <source>make these rows the text list&apos;s selection (none: clear it)</source>
        <translation>make these rows the text list&apos;s selection (none: clear it)</translation>
    </message>
    <message>
        <source>choose item N (0, 1, 2) of the copy button&apos;s menu</source>
        <translation>choose item N (0, 1, 2) of the copy button&apos;s menu</translation>
    </message>
    <message>
        <source>set the size box&apos;s text to TEXT</source>
        <translation>set the size box&apos;s text to TEXT</translation>
    </message>
    <message>
        <source>Reads the actions of a reader from standard input, one per line, and prints the window&apos;s state as one line of JSON after each.</source>
        <translation>Reads the actions of a reader from standard input, one per line, and prints the window&apos;s state as one line of JSON after each.</translation>
    </message>
    <message>
        <source>Input of the session command, one action per line:</source>
        <translation>Input of the session command, one action per line:</translation>
    </message>
</context>
<context>
    <name>corvane::ApparatusDialog</name>
    <message>
        <source>Reference numbering</source>
        <translation>Reference numbering</translation>
    </message>
    <message>
        <source>Positive (the lemma&apos;s witnesses too)</source>
        <translation>Positive (the lemma&apos;s witnesses too)</translation>
    </message>
    <message>
        <source>Negative (dissenting witnesses only)</source>
        <translation>Negative (dissenting witnesses only)</translation>
    </message>
    <message>
        <source>Export Apparatus</source>
        <translation>Export Apparatus</translation>
    </message>
    <message>
        <source>In a second apparatus</source>
        <translation>In a second apparatus</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Left out</translation>
    </message>
    <message>
        <source>LaTeX document (reledmac)</source>
        <translation>LaTeX document (reledmac)</translation>
    </message>
    <message>
        <source>LaTeX, numbered text only</source>
        <translation>LaTeX, numbered text only</translation>
    </message>
    <message>
        <source>TEI P5</source>
        <translation>TEI P5</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Base witness:</source>
        <translation>Base witness:</translation>
    </message>
    <message>
        <source>Laisses:</source>
        <translation>Laisses:</translation>
    </message>
    <message>
        <source>Apparatus:</source>
        <translation>Apparatus:</translation>
    </message>
    <message>
        <source>Orthographic variants:</source>
        <translation>Orthographic variants:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>The range is empty: the last laisse comes before the first.</source>
        <translation>The range is empty: the last laisse comes before the first.</translation>
    </message>
</context>
<context>
    <name>corvane::CorrespondanceLB</name>
    <message>
        <source>Ms.</source>
        <translation>Ms.</translation>
    </message>
    <message>
        <source>Ed. Electronic</source>
        <translation>Electronic Ed.</translation>
    </message>
</context>
<context>
    <name>corvane::FacsimileDock</name>
    <message>
        <source>Facsimile</source>
        <translation>Facsimile</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Zoom out (-)</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Zoom in (+)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Fit the width</source>
        <translation>Fit the width</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Fit the page</source>
        <translation>Fit the page</translation>
    </message>
    <message>
        <source>Rotate by 90°</source>
        <translation>Rotate by 90°</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Look up a laisse to see its folio.</source>
        <translation>Look up a laisse to see its folio.</translation>
    </message>
    <message>
        <source>No laisse is shown.</source>
        <translation>No laisse is shown.</translation>
    </message>
    <message>
        <source>%1, fol. %2</source>
        <translation>%1, fol. %2</translation>
    </message>
    <message>
        <source>Loading folio %1 of %2…</source>
        <translation>Loading folio %1 of %2…</translation>
    </message>
    <message>
        <source>The folio before (Page Up)</source>
        <translation>The folio before (Page Up)</translation>
    </message>
    <message>
        <source>The folio after (Page Down)</source>
        <translation>The folio after (Page Down)</translation>
    </message>
</context>
<context>
    <name>corvane::FacsimileView</name>
    <message>
        <source>Verse %1</source>
        <translation>Verse %1</translation>
    </message>
    <message>
        <source>Verse %1: %2</source>
        <translation>Verse %1: %2</translation>
    </message>
    <message>
        <source>outlined</source>
        <translation>outlined</translation>
    </message>
    <message>
        <source>Facsimile</source>
        <translation>Facsimile</translation>
    </message>
    <message>
        <source>Facsimile of %1</source>
        <translation>Facsimile of %1</translation>
    </message>
    <message>
        <source>Its lines are read one by one: the arrow keys mark one, Return opens its verse. + and - zoom, Ctrl and the arrow keys pan, Page Up and Page Down turn the page.</source>
        <translation>Its lines are read one by one: the arrow keys mark one, Return opens its verse. + and - zoom, Ctrl and the arrow keys pan, Page Up and Page Down turn the page.</translation>
    </message>
</context>
<context>
    <name>corvane::FacsimilesDialog</name>
    <message>
        <source>Facsimiles</source>
        <translation>Facsimiles</translation>
    </message>
    <message>
        <source>For each witness, a folder of folio images (4r.jpg, 4r.png, 4r.tif… and an optional zones.txt) or a IIIF Presentation 3 manifest (a file or an http(s) address). A witness without a choice uses the demo facsimiles, if any.</source>
        <translation>For each witness, a folder of folio images (4r.jpg, 4r.png, 4r.tif… and an optional zones.txt) or a IIIF Presentation 3 manifest (a file or an http(s) address). A witness without a choice uses the demo facsimiles, if any.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Manifest</source>
        <translation>Manifest</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Manifest of %1</source>
        <translation>Manifest of %1</translation>
    </message>
    <message>
        <source>IIIF manifests (*.json);;All files (*)</source>
        <translation>IIIF manifests (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Folio images of %1</source>
        <translation>Folio images of %1</translation>
    </message>
    <message>
        <source>Facsimile of %1</source>
        <translation>Facsimile of %1</translation>
    </message>
    <message>
        <source>Folder or manifest of %1</source>
        <translation>Folder or manifest of %1</translation>
    </message>
    <message>
        <source>Choose the folder or manifest of %1</source>
        <translation>Choose the folder or manifest of %1</translation>
    </message>
</context>
<context>
    <name>corvane::KwicTableModel</name>
    <message>
        <source>%1 %2, laisse %3</source>
        <translation>%1 %2, laisse %3</translation>
    </message>
    <message>
        <source>, v. %1</source>
        <translation>, v. %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>After</source>
        <translation>After</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>corvane::KwicView</name>
    <message>
        <source>1st word before</source>
        <translation>1st word before</translation>
    </message>
    <message>
        <source>2nd word before</source>
        <translation>2nd word before</translation>
    </message>
    <message>
        <source>3rd word before</source>
        <translation>3rd word before</translation>
    </message>
    <message>
        <source>1st word after</source>
        <translation>1st word after</translation>
    </message>
    <message>
        <source>2nd word after</source>
        <translation>2nd word after</translation>
    </message>
    <message>
        <source>3rd word after</source>
        <translation>3rd word after</translation>
    </message>
    <message>
        <source>Witness</source>
        <translation>Witness</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Witnesses</source>
        <translation>Witnesses</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy the selected rows (or all) as tab-separated text</source>
        <translation>Copy the selected rows (or all) as tab-separated text</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Save the rows shown as CSV or TSV (UTF-8)</source>
        <translation>Save the rows shown as CSV or TSV (UTF-8)</translation>
    </message>
    <message>
        <source>No occurrence in these witnesses.</source>
        <translation>No occurrence in these witnesses.</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrence(s)</source>
        <translation>
            <numerusform>%n occurrence</numerusform>
            <numerusform>%n occurrences</numerusform>
        </translation>
    </message>
    <message>
        <source>per witness: %1</source>
        <translation>per witness: %1</translation>
    </message>
    <message>
        <source>per spelling: %1</source>
        <translation>per spelling: %1</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, comma-separated (*.csv)</translation>
    </message>
    <message>
        <source>TSV, tab-separated (*.tsv *.txt)</source>
        <translation>TSV, tab-separated (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>Export the concordance</source>
        <translation>Export the concordance</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>corvane::MainMenuBar</name>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Synoptic View</source>
        <translation>Synoptic View</translation>
    </message>
    <message>
        <source>Export Synopsis…</source>
        <translation>Export Synopsis…</translation>
    </message>
    <message>
        <source>Map of the Poem</source>
        <translation>Map of the Poem</translation>
    </message>
    <message>
        <source>Export Map…</source>
        <translation>Export Map…</translation>
    </message>
    <message>
        <source>Export Apparatus…</source>
        <translation>Export Apparatus…</translation>
    </message>
    <message>
        <source>Tradition Measured…</source>
        <translation>Tradition Measured…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Print Preview…</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Export as PDF…</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>取り消す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>カット</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>すべてを選択</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>すべての写本を検索…</source>
        <translation>Search All Manuscripts…</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Add Note</translation>
    </message>
    <message>
        <source>Add Bookmark…</source>
        <translation>Add Bookmark…</translation>
    </message>
    <message>
        <source>Notes Panel</source>
        <translation>Notes Panel</translation>
    </message>
    <message>
        <source>Bookmarks…</source>
        <translation>Bookmarks…</translation>
    </message>
    <message>
        <source>Reading Lists…</source>
        <translation>Reading Lists…</translation>
    </message>
    <message>
        <source>Export Notes…</source>
        <translation>Export Notes…</translation>
    </message>
    <message>
        <source>Import Notes…</source>
        <translation>Import Notes…</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>System Language</translation>
    </message>
    <message>
        <source>As Designed</source>
        <translation>As Designed</translation>
    </message>
    <message>
        <source>Facsimile</source>
        <translation>Facsimile</translation>
    </message>
    <message>
        <source>Facsimiles…</source>
        <translation>Facsimiles…</translation>
    </message>
</context>
<context>
    <name>corvane::MainWindow</name>
    <message>
        <source>Export Apparatus</source>
        <translation>Export Apparatus</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Laisse</source>
        <translation>Laisse</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Verse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manuscript</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Laisse/Verse</source>
        <translation>Laisse/Verse</translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Font: </translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copy the selection</translation>
    </message>
    <message>
        <source>Prevous Laisse</source>
        <translation>Previous Laisse</translation>
    </message>
    <message>
        <source>Next Laisse</source>
        <translation>Next Laisse</translation>
    </message>
    <message>
        <source>Correspondence list %1</source>
        <translation>Correspondence list %1</translation>
    </message>
    <message>
        <source>Laisses at the same place in other witnesses; a click shows one. Ctrl+C copies the selected row.</source>
        <translation>Laisses at the same place in other witnesses; a click shows one. Ctrl+C copies the selected row.</translation>
    </message>
    <message>
        <source>Title of correspondence list %1</source>
        <translation>Title of correspondence list %1</translation>
    </message>
    <message>
        <source>The correspondence table this list shows</source>
        <translation>The correspondence table this list shows</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Export Map</source>
        <translation>Export Map</translation>
    </message>
    <message>
        <source>No data set is loaded.</source>
        <translation>No data set is loaded.</translation>
    </message>
    <message>
        <source>No data set is loaded: %1 could not be read.</source>
        <translation>No data set is loaded: %1 could not be read.</translation>
    </message>
    <message>
        <source>Corvane looks for a file named Data.zip in these folders, in this order: %1. Put an intact Data.zip in one of them and start Corvane again.</source>
        <translation>Corvane looks for a file named Data.zip in these folders, in this order: %1. Put an intact Data.zip in one of them and start Corvane again.</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Add Bookmark</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Label:</translation>
    </message>
    <message>
        <source>This verse has a note (Notes panel: Ctrl+Shift+O)</source>
        <translation>This verse has a note (Notes panel: Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <translation>Export Notes</translation>
    </message>
    <message>
        <source>JSON (*.json);;CSV (*.csv);;TEI (*.xml)</source>
        <translation>JSON (*.json);;CSV (*.csv);;TEI (*.xml)</translation>
    </message>
    <message>
        <source>Import Notes</source>
        <translation>Import Notes</translation>
    </message>
    <message>
        <source>Added %1, updated %2, unchanged %3.</source>
        <translation>Added %1, updated %2, unchanged %3.</translation>
    </message>
    <message>
        <source>Changed on both sides, both kept: %1</source>
        <translation>Changed on both sides, both kept: %1</translation>
    </message>
    <message>
        <source>This view shows nothing to print yet.</source>
        <translation>This view shows nothing to print yet.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>The choice of language could not be saved: %1</source>
        <translation>The choice of language could not be saved: %1</translation>
    </message>
    <message>
        <source>The language chosen shows from the next start of Corvane.</source>
        <translation>The language chosen shows from the next start of Corvane.</translation>
    </message>
    <message>
        <source>Facsimiles</source>
        <translation>Facsimiles</translation>
    </message>
    <message>
        <source>Notes exports (*.json *.csv *.xml *.tei);;JSON (*.json);;CSV (*.csv);;TEI (*.xml *.tei)</source>
        <translation>Notes exports (*.json *.csv *.xml *.tei);;JSON (*.json);;CSV (*.csv);;TEI (*.xml *.tei)</translation>
    </message>
    <message>
        <source>Nothing was imported: there is no notes database.</source>
        <translation>Nothing was imported: there is no notes database.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nothing was imported: %1</translation>
    </message>
</context>
<context>
    <name>corvane::MapWindow</name>
    <message>
        <source>Corvane : map of the poem</source>
        <translation>Corvane : map of the poem</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Whole poem</source>
        <translation>Whole poem</translation>
    </message>
    <message>
        <source>Export map…</source>
        <translation>Export map…</translation>
    </message>
    <message>
        <source>Wheel: zoom · drag: pan · hover: numbers · click: open the laisse · arrow keys: move to a laisse · Return: open it</source>
        <translation>Wheel: zoom · drag: pan · hover: numbers · click: open the laisse · arrow keys: move to a laisse · Return: open it</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
</context>
<context>
    <name>corvane::NavigationBar</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>◀ Back</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Go back to the place read before</source>
        <translation>Go back to the place read before</translation>
    </message>
    <message>
        <source>Forward ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>Go forward again to the place left with Back</source>
        <translation>Go forward again to the place left with Back</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>Where you are</translation>
    </message>
    <message>
        <source>The witness, the laisse in its own and in Dravelle&apos;s numbering, and the verses the text list shows</source>
        <translation>The witness, the laisse in its own and in Dravelle&apos;s numbering, and the verses the text list shows</translation>
    </message>
</context>
<context>
    <name>corvane::NotesDock</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Search the notes and their tags</source>
        <translation>Search the notes and their tags</translation>
    </message>
    <message>
        <source>The note, in Markdown: *italic*, **bold**, - lists</source>
        <translation>The note, in Markdown: *italic*, **bold**, - lists</translation>
    </message>
    <message>
        <source>Tags, separated by commas</source>
        <translation>Tags, separated by commas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save the note (Ctrl+S)</source>
        <translation>Save the note (Ctrl+S)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Notes that match</source>
        <translation>Notes that match</translation>
    </message>
    <message>
        <source>No laisse shown</source>
        <translation>No laisse shown</translation>
    </message>
    <message>
        <source>Notes on %1 laisse %2</source>
        <translation>Notes on %1 laisse %2</translation>
    </message>
    <message>
        <source>Search the notes</source>
        <translation>Search the notes</translation>
    </message>
    <message>
        <source>The note as it reads</source>
        <translation>The note as it reads</translation>
    </message>
    <message>
        <source>The note, in Markdown</source>
        <translation>The note, in Markdown</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
</context>
<context>
    <name>corvane::NotesResultsTree</name>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>corvane::PlacesWindow</name>
    <message>
        <source>Bookmarks and Reading Lists</source>
        <translation>Bookmarks and Reading Lists</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>New Reading List</source>
        <translation>New Reading List</translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation>Name of the list:</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Delete List</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Open in Order</source>
        <translation>Open in Order</translation>
    </message>
    <message>
        <source>Reading Lists</source>
        <translation>Reading Lists</translation>
    </message>
    <message>
        <source>&amp;New List…</source>
        <translation>&amp;New List…</translation>
    </message>
    <message>
        <source>&amp;Add Place Read</source>
        <translation>&amp;Add Place Read</translation>
    </message>
</context>
<context>
    <name>corvane::ReadingSession</name>
    <message>
        <source>No data set is loaded</source>
        <translation>No data set is loaded</translation>
    </message>
    <message>
        <source>No laisse shown</source>
        <translation>No laisse shown</translation>
    </message>
    <message>
        <source>Witness %1, laisse %2</source>
        <translation>Witness %1, laisse %2</translation>
    </message>
    <message>
        <source> (no Dravelle number)</source>
        <translation> (no Dravelle number)</translation>
    </message>
    <message>
        <source> (Dravelle %1)</source>
        <translation> (Dravelle %1)</translation>
    </message>
    <message>
        <source>, verse %1</source>
        <translation>, verse %1</translation>
    </message>
    <message>
        <source>, verses %1–%2</source>
        <translation>, verses %1–%2</translation>
    </message>
    <message>
        <source>This is the text of ms. </source>
        <translation>This is the text of ms. </translation>
    </message>
    <message>
        <source>1: Row data.</source>
        <translation>1: Raw data.</translation>
    </message>
    <message>
        <source>2: Remove markings.</source>
        <translation>2: Remove markings.</translation>
    </message>
    <message>
        <source>3: Arrange for citation.</source>
        <translation>3: Arrange for citation.</translation>
    </message>
    <message>
        <source>You can get the laisse text from laisse of verse number.</source>
        <translation>You can get the laisse text from a laisse or verse number.</translation>
    </message>
    <message>
        <source>No data set is loaded: there is nothing to read.</source>
        <translation>No data set is loaded: there is nothing to read.</translation>
    </message>
    <message>
        <source>名称未設定</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Verse %1 does not exist.</source>
        <translation>Verse %1 does not exist.</translation>
    </message>
    <message>
        <source>Laisse %1 does not exist.</source>
        <translation>Laisse %1 does not exist.</translation>
    </message>
    <message>
        <source>Sorry, the text of %1 is not yet available.</source>
        <translation>Sorry, the text of %1 is not yet available.</translation>
    </message>
    <message>
        <source>The text of %1 cannot be read: %2</source>
        <translation>The text of %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Electronic Edition</source>
        <translation>Electronic Edition</translation>
    </message>
    <message>
        <source>Laisse</source>
        <translation>Laisse</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Verse</translation>
    </message>
</context>
<context>
    <name>corvane::SearchDock</name>
    <message>
        <source>Search every witness</source>
        <translation>Search every witness</translation>
    </message>
    <message>
        <source>Words, &quot;a phrase&quot;, prefix*, AND, OR, NOT, NEAR(…)</source>
        <translation>Words, &quot;a phrase&quot;, prefix*, AND, OR, NOT, NEAR(…)</translation>
    </message>
    <message>
        <source>Spelling variants</source>
        <translation>Spelling variants</translation>
    </message>
    <message>
        <source>Fold Old French spelling variants: u/v, i/j/y, c/k/qu, doubled consonants, final -z/-x/-s, initial h</source>
        <translation>Fold Old French spelling variants: u/v, i/j/y, c/k/qu, doubled consonants, final -z/-x/-s, initial h</translation>
    </message>
    <message>
        <source>Witnesses</source>
        <translation>Witnesses</translation>
    </message>
    <message>
        <source>Indexing the witnesses… %p%</source>
        <translation>Indexing the witnesses… %p%</translation>
    </message>
    <message>
        <source>&amp;Verses</source>
        <translation>&amp;Verses</translation>
    </message>
    <message>
        <source>&amp;Keyword in context</source>
        <translation>&amp;Keyword in context</translation>
    </message>
    <message>
        <source>The search index could not be built.</source>
        <translation>The search index could not be built.</translation>
    </message>
    <message>
        <source>No data set is loaded.</source>
        <translation>No data set is loaded.</translation>
    </message>
    <message>
        <source>The search runs as soon as the witnesses are indexed.</source>
        <translation>The search runs as soon as the witnesses are indexed.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Searching…</translation>
    </message>
    <message numerus="yes">
        <source>%n verse(s) found so far; searching on…</source>
        <translation>
            <numerusform>%n verse found so far; searching on…</numerusform>
            <numerusform>%n verses found so far; searching on…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verse(s) found</source>
        <translation>
            <numerusform>%n verse found</numerusform>
            <numerusform>%n verses found</numerusform>
        </translation>
    </message>
    <message>
        <source>(the first %1 listed)</source>
        <translation>(the first %1 listed)</translation>
    </message>
    <message>
        <source>Search every witness for</source>
        <translation>Search every witness for</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Verses found</source>
        <translation>Verses found</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Search the texts of the witnesses, or your notes and their tags</source>
        <translation>Search the texts of the witnesses, or your notes and their tags</translation>
    </message>
    <message>
        <source>Words of your notes or tags, &quot;a phrase&quot;, prefix*, AND, OR, NOT</source>
        <translation>Words of your notes or tags, &quot;a phrase&quot;, prefix*, AND, OR, NOT</translation>
    </message>
    <message>
        <source>There is no notes database to search.</source>
        <translation>There is no notes database to search.</translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) found</source>
        <translation>
            <numerusform>%n note found</numerusform>
            <numerusform>%n notes found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>More than %n notes found (the latest changed listed)</source>
        <translation>
            <numerusform>More than %n note found (the latest changed listed)</numerusform>
            <numerusform>More than %n notes found (the latest changed listed)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::SearchResultsTree</name>
    <message>
        <source>Witness</source>
        <translation>Witness</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Laisse</source>
        <translation>Laisse</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Verse</translation>
    </message>
    <message>
        <source>Ref. verse</source>
        <translation>Ref. verse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message numerus="yes">
        <source>Outside the reference edition (%n verses)</source>
        <translation>
            <numerusform>Outside the reference edition (%n verse)</numerusform>
            <numerusform>Outside the reference edition (%n verses)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Laisse %1 (%n verses)</source>
        <translation>
            <numerusform>Laisse %1 (%n verse)</numerusform>
            <numerusform>Laisse %1 (%n verses)</numerusform>
        </translation>
    </message>
    <message>
        <source>Witness %1, laisse %2, verse %3: %4. Found: %5</source>
        <translation>Witness %1, laisse %2, verse %3: %4. Found: %5</translation>
    </message>
</context>
<context>
    <name>corvane::StartupProgressWindow</name>
    <message>
        <source>Corvane is starting</source>
        <translation>Corvane is starting</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Starting…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>corvane::SynopsisLegend</name>
    <message>
        <source>Legend of the marks</source>
        <translation>Legend of the marks</translation>
    </message>
</context>
<context>
    <name>corvane::SynopsisWindow</name>
    <message>
        <source>Synoptic View</source>
        <translation>Synoptic View</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>The witness the others are compared with</source>
        <translation>The witness the others are compared with</translation>
    </message>
    <message>
        <source>Witness looked up</source>
        <translation>Witness looked up</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>Wrap verses</source>
        <translation>Wrap verses</translation>
    </message>
    <message>
        <source>Wrap long verses within their column, the columns sharing the window&apos;s width</source>
        <translation>Wrap long verses within their column, the columns sharing the window&apos;s width</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Look up a laisse in the main window to see it in every witness.</source>
        <translation>Look up a laisse in the main window to see it in every witness.</translation>
    </message>
    <message>
        <source>Building the synopsis of laisse %1 of %2…</source>
        <translation>Building the synopsis of laisse %1 of %2…</translation>
    </message>
    <message>
        <source>Laisse %1 of %2 in every witness; compared with %3.</source>
        <translation>Laisse %1 of %2 in every witness; compared with %3.</translation>
    </message>
    <message>
        <source>fol. %1, laisse %2, verse %3</source>
        <translation>fol. %1, laisse %2, verse %3</translation>
    </message>
    <message>
        <source>There is no synopsis to export.</source>
        <translation>There is no synopsis to export.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>TEI P5 document (*.xml)</source>
        <translation>TEI P5 document (*.xml)</translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation>HTML page (*.html)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Export Synopsis</source>
        <translation>Export Synopsis</translation>
    </message>
    <message>
        <source>Page &amp;images</source>
        <translation>Page &amp;images</translation>
    </message>
    <message>
        <source>Each verse&apos;s line cut from its folio, under its text</source>
        <translation>Each verse&apos;s line cut from its folio, under its text</translation>
    </message>
    <message>
        <source>Synopsis: one column per witness, one row per aligned verse</source>
        <translation>Synopsis: one column per witness, one row per aligned verse</translation>
    </message>
    <message>
        <source>%1: no verse here</source>
        <translation>%1: no verse here</translation>
    </message>
</context>
<context>
    <name>corvane::ToolWindow</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>corvane::TraditionWindow</name>
    <message>
        <source>Corvane : the tradition measured</source>
        <translation>Corvane : the tradition measured</translation>
    </message>
    <message>
        <source>last</source>
        <translation>last</translation>
    </message>
    <message>
        <source>Neighbour-joining</source>
        <translation>Neighbour-joining</translation>
    </message>
    <message>
        <source>UPGMA</source>
        <translation>UPGMA</translation>
    </message>
    <message>
        <source>Count spelling differences</source>
        <translation>Count spelling differences</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Show on the &amp;map</source>
        <translation>Show on the &amp;map</translation>
    </message>
    <message>
        <source>Laisses</source>
        <translation>Laisses</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>At least</translation>
    </message>
    <message>
        <source>Collating every place of the range…</source>
        <translation>Collating every place of the range…</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 and %2: %3 shared units, %4 differing in substance, %5 in spelling only; %6 units only in %1, %7 only in %2</source>
        <translation>%1 and %2: %3 shared units, %4 differing in substance, %5 in spelling only; %6 units only in %1, %7 only in %2</translation>
    </message>
    <message>
        <source>%1 places collated.</source>
        <translation>%1 places collated.</translation>
    </message>
    <message>
        <source>Too few shared places for the tree: %1.</source>
        <translation>Too few shared places for the tree: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n place(s) passed over.</source>
        <translation>
            <numerusform>%n place passed over.</numerusform>
            <numerusform>%n places passed over.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (*.%2)</source>
        <translation>%1 (*.%2)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Give the file one of the suffixes offered.</source>
        <translation>Give the file one of the suffixes offered.</translation>
    </message>
    <message>
        <source>First laisse</source>
        <translation>First laisse</translation>
    </message>
    <message>
        <source>Last laisse</source>
        <translation>Last laisse</translation>
    </message>
    <message>
        <source>Tree method</source>
        <translation>Tree method</translation>
    </message>
    <message>
        <source>Window, in laisses</source>
        <translation>Window, in laisses</translation>
    </message>
    <message>
        <source>At least, shared units a pair needs</source>
        <translation>At least: the shared units a pair needs</translation>
    </message>
    <message>
        <source>Distances between the witnesses</source>
        <translation>Distances between the witnesses</translation>
    </message>
    <message>
        <source>Tree of the witnesses</source>
        <translation>Tree of the witnesses</translation>
    </message>
</context>
<context>
    <name>corvane::TreeCanvas</name>
    <message>
        <source>Root, over %1</source>
        <translation>Root, over %1</translation>
    </message>
    <message>
        <source>Witness %1, branch %2</source>
        <translation>Witness %1, branch %2</translation>
    </message>
    <message>
        <source>Group of %1, branch %2</source>
        <translation>Group of %1, branch %2</translation>
    </message>
    <message>
        <source>Tree of the witnesses</source>
        <translation>Tree of the witnesses</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Reader and concordance for the manuscripts of an epic poem.</source>
        <translation>Reader and concordance for the manuscripts of an epic poem.</translation>
    </message>
    <message>
        <source>corvane takes no arguments; see corvane --help</source>
        <translation>corvane takes no arguments; see corvane --help</translation>
    </message>
</context>
</TS>
