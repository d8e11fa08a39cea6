<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Apparatus</name>
    <message>
        <source>The text of laisse %1 of %2 cannot be read.</source>
        <translation>Der Text der Laisse %1 von %2 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The range of laisses is empty (from %1 to %2).</source>
        <translation>Der Laissenbereich ist leer (von %1 bis %2).</translation>
    </message>
    <message>
        <source>There is no witness %1.</source>
        <translation>Es gibt keinen Textzeugen %1.</translation>
    </message>
    <message>
        <source>%1 has no laisse numbered %2 to %3 in the reference numbering.</source>
        <translation>%1 hat keine Laisse mit den Nummern %2 bis %3 in der Referenzzählung.</translation>
    </message>
    <message>
        <source>%1 has no laisse numbered %2 to %3.</source>
        <translation>%1 hat keine Laisse mit den Nummern %2 bis %3.</translation>
    </message>
</context>
<context>
    <name>ApparatusExport</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ApparatusPdf</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the PDF could not be started.</source>
        <translation>%1 kann nicht geschrieben werden: Das PDF konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>Cannot write %1: no new page.</source>
        <translation>%1 kann nicht geschrieben werden: keine neue Seite.</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>%1 error(s), %2 warning(s)</source>
        <translation>%1 Fehler, %2 Warnung(en)</translation>
    </message>
    <message>
        <source>Checks the data set and reports every inconsistency, one per line.</source>
        <translation>Prüft den Datenbestand und meldet jede Unstimmigkeit, eine pro Zeile.</translation>
    </message>
    <message>
        <source>Reads the data set as the reader does and prints one line per finding,
FILE:LINE: severity: message, then a summary. An error is something a
reader will see as a wrong or missing result, a warning data that is
unusual but works. Exit status: 0 no error, 1 errors, 2 the data set
cannot be read at all.
</source>
        <translation>Liest den Datenbestand wie das Leseprogramm und gibt eine Zeile pro Befund aus,
FILE:LINE: Schwere: Meldung, dann eine Zusammenfassung. Ein Fehler ist, was ein
Leser als falsches oder fehlendes Ergebnis sieht, eine Warnung sind Daten, die
ungewöhnlich sind, aber funktionieren. Exit-Status: 0 kein Fehler, 1 Fehler,
2 der Datenbestand ist gar nicht lesbar.
</translation>
    </message>
    <message>
        <source>print one JSON object per finding</source>
        <translation>ein JSON-Objekt pro Befund ausgeben</translation>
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
        <translation>Zu groß für die Anzeige: %1 %2 steht in %3 Zeilen der Tabelle %4, die %5 Spalten hat (mehr als %6 Laissengruppen).</translation>
    </message>
</context>
<context>
    <name>CorvaneCli</name>
    <message>
        <source>the base witness</source>
        <translation>der Basistextzeuge</translation>
    </message>
    <message>
        <source>siglum</source>
        <translation>Sigle</translation>
    </message>
    <message>
        <source>the first laisse</source>
        <translation>die erste Laisse</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>the last laisse</source>
        <translation>die letzte Laisse</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>N and M are in the reference edition&apos;s numbering</source>
        <translation>N und M folgen der Zählung der Referenzausgabe</translation>
    </message>
    <message>
        <source>a negative apparatus: only the dissenting witnesses are listed</source>
        <translation>ein negativer Apparat: nur die abweichenden Textzeugen werden genannt</translation>
    </message>
    <message>
        <source>second-tier (the default) or omit: the orthographic variants</source>
        <translation>second-tier (Vorgabe) oder omit: die orthographischen Varianten</translation>
    </message>
    <message>
        <source>tier</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>tex, tex-body, tei, pdf or html</source>
        <translation>tex, tex-body, tei, pdf oder html</translation>
    </message>
    <message>
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>the file to write</source>
        <translation>die zu schreibende Datei</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Writes the critical text of a range of laisses with its apparatus of variants.</source>
        <translation>Schreibt den kritischen Text eines Laissenbereichs mit seinem Variantenapparat.</translation>
    </message>
    <message>
        <source>The base&apos;s verses are the critical text; every place where another witness reads otherwise is a note: other words (main apparatus), other spellings (second apparatus, or left out), verses omitted (om.), added (add.), moved (transp.), lacunae (deest), fragments beginning and ending (inc., des.). Formats: tex (a whole document for lualatex or xelatex with reledmac), tex-body (the numbered text alone), tei (TEI P5 critical apparatus), pdf, html. A range that names no laisse of the base, or an unknown base, exits with status 2 and writes nothing.
</source>
        <translation>Die Verse des Basistextzeugen sind der kritische Text; jede Stelle, an der ein anderer Textzeuge anders liest, ist eine Anmerkung: andere Wörter (Hauptapparat), andere Schreibungen (zweiter Apparat oder weggelassen), ausgelassene (om.), hinzugefügte (add.), umgestellte Verse (transp.), Lücken (deest), Anfang und Ende von Fragmenten (inc., des.). Formate: tex (ein vollständiges Dokument für lualatex oder xelatex mit reledmac), tex-body (nur der nummerierte Text), tei (kritischer Apparat nach TEI P5), pdf, html. Ein Bereich, der keine Laisse der Basis nennt, oder eine unbekannte Basis endet mit Status 2 und schreibt nichts.
</translation>
    </message>
    <message>
        <source>apparatus: --from and --to must be laisse numbers (1 or more)</source>
        <translation>apparatus: --from und --to müssen Laissennummern sein (ab 1)</translation>
    </message>
    <message>
        <source>apparatus: the range is empty (--from %1 is after --to %2)</source>
        <translation>apparatus: der Bereich ist leer (--from %1 liegt nach --to %2)</translation>
    </message>
    <message>
        <source>apparatus: unknown --orthographic %1 (second-tier or omit)</source>
        <translation>apparatus: unbekanntes --orthographic %1 (second-tier oder omit)</translation>
    </message>
    <message>
        <source>apparatus: unknown format %1 (%2)</source>
        <translation>apparatus: unbekanntes Format %1 (%2)</translation>
    </message>
    <message>
        <source>apparatus: --out names no file</source>
        <translation>apparatus: --out nennt keine Datei</translation>
    </message>
    <message>
        <source>corvane-cli: no data set was loaded</source>
        <translation>corvane-cli: es wurde kein Datenbestand geladen</translation>
    </message>
    <message>
        <source>Wrote %1: %2 laisses, %3 notes</source>
        <translation>%1 geschrieben: %2 Laissen, %3 Anmerkungen</translation>
    </message>
    <message>
        <source>read the extracted data folder DIR (the folder &quot;Data&quot; itself)</source>
        <translation>den entpackten Datenordner DIR lesen (den Ordner „Data“ selbst)</translation>
    </message>
    <message>
        <source>extract FILE instead of the Data.zip beside the program</source>
        <translation>FILE statt der Data.zip neben dem Programm entpacken</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>diesen Text anzeigen</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>die Version des Programms anzeigen</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>--data and --archive cannot be given together</source>
        <translation>--data und --archive können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>an empty path was given</source>
        <translation>ein leerer Pfad wurde angegeben</translation>
    </message>
    <message>
        <source>Reads Corvane&apos;s data set without a window: every command runs on the same core as the reader.</source>
        <translation>Liest den Datenbestand von Corvane ohne Fenster: Jeder Befehl läuft auf demselben Kern wie das Leseprogramm.</translation>
    </message>
    <message>
        <source>one of the commands below</source>
        <translation>einer der folgenden Befehle</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>corvane-cli COMMAND --help tells more of each command.</source>
        <translation>corvane-cli COMMAND --help sagt mehr über jeden Befehl.</translation>
    </message>
    <message>
        <source>Cannot find the archive %1.</source>
        <translation>Das Archiv %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>one line per occurrence with its context (keyword in context)</source>
        <translation>eine Zeile pro Vorkommen mit seinem Kontext (Keyword in Context)</translation>
    </message>
    <message>
        <source>with --kwic: N words of context on either side (default 5)</source>
        <translation>mit --kwic: N Wörter Kontext auf jeder Seite (Vorgabe 5)</translation>
    </message>
    <message>
        <source>with --kwic: left1|left2|left3|right1|right2|right3|witness|place (default place)</source>
        <translation>mit --kwic: left1|left2|left3|right1|right2|right3|witness|place (Vorgabe place)</translation>
    </message>
    <message>
        <source>with --kwic: print the occurrences per witness and per spelling</source>
        <translation>mit --kwic: die Vorkommen pro Textzeuge und pro Schreibung ausgeben</translation>
    </message>
    <message>
        <source>with --kwic: json (default), csv or tsv</source>
        <translation>mit --kwic: json (Vorgabe), csv oder tsv</translation>
    </message>
    <message>
        <source>search: --%1 goes with --kwic</source>
        <translation>search: --%1 gehört zu --kwic</translation>
    </message>
    <message>
        <source>search: unknown sort %1 (left1, left2, left3, right1, right2, right3, witness or place)</source>
        <translation>search: unbekannte Sortierung %1 (left1, left2, left3, right1, right2, right3, witness oder place)</translation>
    </message>
    <message>
        <source>search: unknown format %1 (json, csv or tsv)</source>
        <translation>search: unbekanntes Format %1 (json, csv oder tsv)</translation>
    </message>
    <message>
        <source>With --kwic, each occurrence prints the verse&apos;s fields followed by &quot;left&quot; (the words before, at most N), &quot;match&quot; (the matched text, markings removed) and &quot;right&quot; (the words after). A word is a run of letters: &quot;l&apos;escu&quot; is &quot;l&quot; then &quot;escu&quot;. --sort orders by the first, second or third word before or after, by witness or by place, comparing words folded for case, diacritics and markings in code-point order. --format csv or tsv prints the same as a table (UTF-8; columns witness, folio, laisse, reference, reference_verse, verse, left, match, right). --counts prints instead the occurrences per witness and per spelling.</source>
        <translation>Mit --kwic gibt jedes Vorkommen die Felder des Verses aus, gefolgt von „left“ (die Wörter davor, höchstens N), „match“ (der gefundene Text ohne Transkriptionszeichen) und „right“ (die Wörter danach). Ein Wort ist eine Folge von Buchstaben: „l&apos;escu“ ist „l“, dann „escu“. --sort ordnet nach dem ersten, zweiten oder dritten Wort davor oder danach, nach Textzeuge oder nach Stelle und vergleicht die Wörter ohne Groß-/Kleinschreibung, Diakritika und Zeichen in Codepunkt-Reihenfolge. --format csv oder tsv gibt dasselbe als Tabelle aus (UTF-8; Spalten witness, folio, laisse, reference, reference_verse, verse, left, match, right). --counts gibt stattdessen die Vorkommen pro Textzeuge und pro Schreibung aus.</translation>
    </message>
    <message>
        <source>svg or png (default: from the suffix of the --out file)</source>
        <translation>svg oder png (Vorgabe: nach der Endung der --out-Datei)</translation>
    </message>
    <message>
        <source>width in pixels</source>
        <translation>Breite in Pixeln</translation>
    </message>
    <message>
        <source>Writes the map of the poem (every witness against the places of the poem) as SVG or PNG.</source>
        <translation>Schreibt die Karte des Gedichts (jeder Textzeuge gegen die Stellen des Gedichts) als SVG oder PNG.</translation>
    </message>
    <message>
        <source>One band per witness of the correspondence tables: its laisses at their places (gaps are lacunae) above the same laisses in its own order; crossing links mark transpositions. The SVG has a &lt;title&gt; for each band. Widths: %1 to %2 pixels.
</source>
        <translation>Ein Band pro Textzeuge der Entsprechungstabellen: seine Laissen an ihren Stellen (Lücken sind Lakunen) über denselben Laissen in seiner eigenen Reihenfolge; sich kreuzende Verbindungen zeigen Umstellungen. Das SVG hat für jedes Band ein &lt;title&gt;. Breiten: %1 bis %2 Pixel.
</translation>
    </message>
    <message>
        <source>map: --out FILE is required</source>
        <translation>map: --out FILE ist erforderlich</translation>
    </message>
    <message>
        <source>map: unknown format %1 (svg or png)</source>
        <translation>map: unbekanntes Format %1 (svg oder png)</translation>
    </message>
    <message>
        <source>map: give --format svg|png, or an --out file ending in .svg or .png</source>
        <translation>map: geben Sie --format svg|png an oder eine --out-Datei mit der Endung .svg oder .png</translation>
    </message>
    <message>
        <source>map: --width must be a whole number from %1 to %2</source>
        <translation>map: --width muss eine ganze Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>map: no data set is loaded</source>
        <translation>map: kein Datenbestand geladen</translation>
    </message>
    <message>
        <source>Wrote %1: %2 witnesses over %3 places, %4 × %5 pixels</source>
        <translation>%1 geschrieben: %2 Textzeugen über %3 Stellen, %4 × %5 Pixel</translation>
    </message>
    <message>
        <source>map: %1</source>
        <translation>map: %1</translation>
    </message>
    <message>
        <source>there is no witness %1</source>
        <translation>es gibt keinen Textzeugen %1</translation>
    </message>
    <message>
        <source>%1 has no laisse %2</source>
        <translation>%1 hat keine Laisse %2</translation>
    </message>
    <message>
        <source>%1 has no verse %2</source>
        <translation>%1 hat keinen Vers %2</translation>
    </message>
    <message>
        <source>Adds, lists, searches, exports and imports the scholar&apos;s notes.</source>
        <translation>Fügt die Notizen des Forschers hinzu, listet, durchsucht, exportiert und importiert sie.</translation>
    </message>
    <message>
        <source>use the notes database FILE</source>
        <translation>die Notizdatenbank FILE verwenden</translation>
    </message>
    <message>
        <source>the witness S</source>
        <translation>der Textzeuge S</translation>
    </message>
    <message>
        <source>verse N (own numbering)</source>
        <translation>Vers N (eigene Zählung)</translation>
    </message>
    <message>
        <source>the last verse M of a range</source>
        <translation>der letzte Vers M eines Bereichs</translation>
    </message>
    <message>
        <source>laisse N of the witness (own numbering)</source>
        <translation>Laisse N des Textzeugen (eigene Zählung)</translation>
    </message>
    <message>
        <source>laisse N of the reference numbering</source>
        <translation>Laisse N der Referenzzählung</translation>
    </message>
    <message>
        <source>a tag (may be repeated)</source>
        <translation>ein Schlagwort (wiederholbar)</translation>
    </message>
    <message>
        <source>one JSON object per note and line</source>
        <translation>ein JSON-Objekt pro Notiz und Zeile</translation>
    </message>
    <message>
        <source>export format: json, csv or tei</source>
        <translation>Exportformat: json, csv oder tei</translation>
    </message>
    <message>
        <source>the file to export to</source>
        <translation>die Datei, in die exportiert wird</translation>
    </message>
    <message>
        <source>notes: an action is needed: %1</source>
        <translation>notes: eine Aktion ist nötig: %1</translation>
    </message>
    <message>
        <source>notes %1: %2 argument(s) expected</source>
        <translation>notes %1: %2 Argument(e) erwartet</translation>
    </message>
    <message>
        <source>notes: --notes needs a file</source>
        <translation>notes: --notes braucht eine Datei</translation>
    </message>
    <message>
        <source>notes add: give one of --verse, --laisse and --reference</source>
        <translation>notes add: geben Sie eines von --verse, --laisse und --reference an</translation>
    </message>
    <message>
        <source>notes add: --%1 needs a number from 1</source>
        <translation>notes add: --%1 braucht eine Zahl ab 1</translation>
    </message>
    <message>
        <source>notes add: --witness is needed</source>
        <translation>notes add: --witness ist nötig</translation>
    </message>
    <message>
        <source>notes add: --to goes with --verse</source>
        <translation>notes add: --to gehört zu --verse</translation>
    </message>
    <message>
        <source>notes add: %1</source>
        <translation>notes add: %1</translation>
    </message>
    <message>
        <source>notes export: --format json, csv or tei is needed</source>
        <translation>notes export: --format json, csv oder tei ist nötig</translation>
    </message>
    <message>
        <source>notes export: --out FILE is needed</source>
        <translation>notes export: --out FILE ist nötig</translation>
    </message>
    <message>
        <source>%1 (nothing was imported)</source>
        <translation>%1 (es wurde nichts importiert)</translation>
    </message>
    <message>
        <source>added %1, updated %2, unchanged %3, conflicts %4</source>
        <translation>%1 hinzugefügt, %2 aktualisiert, %3 unverändert, %4 Konflikte</translation>
    </message>
    <message>
        <source>conflict: %1 %2 changed on both sides; the imported version is %3</source>
        <translation>Konflikt: %1 %2 auf beiden Seiten geändert; die importierte Fassung ist %3</translation>
    </message>
    <message>
        <source>the PDF file to write</source>
        <translation>die zu schreibende PDF-Datei</translation>
    </message>
    <message>
        <source>laisse, synopsis: the witness; concordance: search only it (repeatable)</source>
        <translation>laisse, synopsis: der Textzeuge; concordance: nur in ihm suchen (wiederholbar)</translation>
    </message>
    <message>
        <source>the laisse</source>
        <translation>die Laisse</translation>
    </message>
    <message>
        <source>the laisse of this verse</source>
        <translation>die Laisse dieses Verses</translation>
    </message>
    <message>
        <source>N is in the reference edition&apos;s numbering, not the witness&apos;s own</source>
        <translation>N folgt der Zählung der Referenzausgabe, nicht der des Textzeugen</translation>
    </message>
    <message>
        <source>concordance: fold Old French spelling variants</source>
        <translation>concordance: altfranzösische Schreibvarianten zusammenfassen</translation>
    </message>
    <message>
        <source>concordance: N words of context (default 5)</source>
        <translation>concordance: N Wörter Kontext (Vorgabe 5)</translation>
    </message>
    <message>
        <source>concordance: left1|left2|left3|right1|right2|right3|witness|place</source>
        <translation>concordance: left1|left2|left3|right1|right2|right3|witness|place</translation>
    </message>
    <message>
        <source>print: unexpected argument %1</source>
        <translation>print: unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>print %1: give one --witness</source>
        <translation>print %1: geben Sie genau ein --witness an</translation>
    </message>
    <message>
        <source>print concordance: a QUERY is needed</source>
        <translation>print concordance: eine QUERY ist nötig</translation>
    </message>
    <message>
        <source>print: unknown sort %1</source>
        <translation>print: unbekannte Sortierung %1</translation>
    </message>
    <message>
        <source>print laisse: witness %1 cannot be read</source>
        <translation>print laisse: Textzeuge %1 kann nicht gelesen werden</translation>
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
        <translation>print concordance: der Suchindex konnte nicht aufgebaut werden</translation>
    </message>
    <message>
        <source>print concordance: %1</source>
        <translation>print concordance: %1</translation>
    </message>
    <message>
        <source>Writes the printed pages of a laisse, a synopsis, a concordance or the map as PDF.</source>
        <translation>Schreibt die Druckseiten einer Laisse, einer Synopse, einer Konkordanz oder der Karte als PDF.</translation>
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
Die Seiten sind die, die Datei &gt; Drucken… druckt: eine Kopfzeile mit Ansicht, Textzeuge, Stelle und Datum sowie Seitenzahlen „n / N“. Die Datei wird ganz oder gar nicht geschrieben; eine Stelle, die es nicht gibt, wird mit Exit-Status 1 gemeldet.</translation>
    </message>
    <message>
        <source>laisse, synopsis, concordance or map</source>
        <translation>laisse, synopsis, concordance oder map</translation>
    </message>
    <message>
        <source>concordance: what to find</source>
        <translation>concordance: wonach gesucht wird</translation>
    </message>
    <message>
        <source>print: name the view to print: %1</source>
        <translation>print: nennen Sie die zu druckende Ansicht: %1</translation>
    </message>
    <message>
        <source>print: --out FILE.pdf is required</source>
        <translation>print: --out FILE.pdf ist erforderlich</translation>
    </message>
    <message>
        <source>print: no data set is loaded</source>
        <translation>print: kein Datenbestand geladen</translation>
    </message>
    <message>
        <source>Finds a word or phrase in every witness, ignoring accents, case and markings; prints one line of JSON per verse found.</source>
        <translation>Findet ein Wort oder eine Wendung in jedem Textzeugen, ohne Rücksicht auf Akzente, Groß-/Kleinschreibung und Zeichen; gibt eine JSON-Zeile pro gefundenem Vers aus.</translation>
    </message>
    <message>
        <source>QUERY is a full-text query: words, &quot;phrases&quot;, prefix*, AND, OR, NOT, NEAR(a b, 5). Accents, letter case and the editorial markings of the transcription never count.
Each verse found prints {&quot;witness&quot;, &quot;folio&quot;, &quot;laisse&quot;, &quot;reference&quot;, &quot;verse&quot;, &quot;text&quot;, &quot;spans&quot;}: text is the verse as Texte.txt has it, markings included, and spans lists [start, length] of each matched word in it, counted in UTF-16 code units.
Verses come by reference laisse, then witness (P, T, L, C, V7, V4, O), then verse. Exit status 0 with or without verses found; a query that cannot be read prints {&quot;error&quot;: ...} and exits with 2.
</source>
        <translation>QUERY ist eine Volltextanfrage: Wörter, &quot;Wendungen&quot;, Präfix*, AND, OR, NOT, NEAR(a b, 5). Akzente, Groß-/Kleinschreibung und die editorischen Zeichen der Transkription zählen nie.
Jeder gefundene Vers gibt {&quot;witness&quot;, &quot;folio&quot;, &quot;laisse&quot;, &quot;reference&quot;, &quot;verse&quot;, &quot;text&quot;, &quot;spans&quot;} aus: text ist der Vers, wie Texte.txt ihn enthält, mit Zeichen, und spans listet [Anfang, Länge] jedes gefundenen Wortes darin, gezählt in UTF-16-Codeeinheiten.
Die Verse kommen nach Referenzlaisse, dann Textzeuge (P, T, L, C, V7, V4, O), dann Vers. Exit-Status 0 mit oder ohne gefundene Verse; eine nicht lesbare Anfrage gibt {&quot;error&quot;: ...} aus und endet mit 2.
</translation>
    </message>
    <message>
        <source>search only witness S (may be repeated)</source>
        <translation>nur im Textzeugen S suchen (wiederholbar)</translation>
    </message>
    <message>
        <source>fold Old French spelling variants (u/v, i/j/y, c/k/qu, doubled consonants, final -z/-s...)</source>
        <translation>altfranzösische Schreibvarianten zusammenfassen (u/v, i/j/y, c/k/qu, Doppelkonsonanten, auslautendes -z/-s...)</translation>
    </message>
    <message>
        <source>what to find</source>
        <translation>wonach gesucht wird</translation>
    </message>
    <message>
        <source>search: a QUERY is needed</source>
        <translation>search: eine QUERY ist nötig</translation>
    </message>
    <message>
        <source>No data set was loaded.</source>
        <translation>Es wurde kein Datenbestand geladen.</translation>
    </message>
    <message>
        <source>The search index could not be built.</source>
        <translation>Der Suchindex konnte nicht aufgebaut werden.</translation>
    </message>
    <message>
        <source>the witness looked up</source>
        <translation>der nachgeschlagene Textzeuge</translation>
    </message>
    <message>
        <source>the laisse looked up</source>
        <translation>die nachgeschlagene Laisse</translation>
    </message>
    <message>
        <source>json (the default), tei or html</source>
        <translation>json (Vorgabe), tei oder html</translation>
    </message>
    <message>
        <source>Shows one place of the poem in every witness, verses aligned, variants marked.</source>
        <translation>Zeigt eine Stelle des Gedichts in jedem Textzeugen, Verse ausgerichtet, Varianten markiert.</translation>
    </message>
    <message>
        <source>The witnesses&apos; laisses at the place are found through the correspondence tables, also through a witness two tables share. Variants are marked against the witness looked up. A place that does not exist is reported on the error stream with exit status 1.

</source>
        <translation>Die Laissen der Textzeugen an der Stelle werden über die Entsprechungstabellen gefunden, auch über einen Textzeugen, den zwei Tabellen gemeinsam haben. Varianten werden gegenüber dem nachgeschlagenen Textzeugen markiert. Eine Stelle, die es nicht gibt, wird auf dem Fehlerkanal mit Exit-Status 1 gemeldet.

</translation>
    </message>
    <message>
        <source>synopsis: unknown format %1 (json, tei or html)</source>
        <translation>synopsis: unbekanntes Format %1 (json, tei oder html)</translation>
    </message>
    <message>
        <source>first reference laisse (default: the first)</source>
        <translation>erste Referenzlaisse (Vorgabe: die erste)</translation>
    </message>
    <message>
        <source>last reference laisse (default: the last)</source>
        <translation>letzte Referenzlaisse (Vorgabe: die letzte)</translation>
    </message>
    <message>
        <source>a witness to compare (repeat; default: all)</source>
        <translation>ein zu vergleichender Textzeuge (wiederholbar; Vorgabe: alle)</translation>
    </message>
    <message>
        <source>count differences of spelling too</source>
        <translation>auch Unterschiede der Schreibung zählen</translation>
    </message>
    <message>
        <source>nj (the default) or upgma</source>
        <translation>nj (Vorgabe) oder upgma</translation>
    </message>
    <message>
        <source>laisses in the sliding window (default 20)</source>
        <translation>Laissen im gleitenden Fenster (Vorgabe 20)</translation>
    </message>
    <message>
        <source>fewer shared units: too few shared places (default 10)</source>
        <translation>weniger gemeinsame Einheiten: zu wenige gemeinsame Stellen (Vorgabe 10)</translation>
    </message>
    <message>
        <source>json, phylip, nexus, newick, dot, csv, svg or png</source>
        <translation>json, phylip, nexus, newick, dot, csv, svg oder png</translation>
    </message>
    <message>
        <source>the file to write (default: standard output)</source>
        <translation>die zu schreibende Datei (Vorgabe: Standardausgabe)</translation>
    </message>
    <message>
        <source>Measures agreement and distance between witnesses over a range, their tree, and the nearest witness along the poem.</source>
        <translation>Misst Übereinstimmung und Abstand zwischen Textzeugen über einen Bereich, ihren Baum und den nächsten Textzeugen entlang des Gedichts.</translation>
    </message>
    <message>
        <source>Every reference laisse of the range is collated as the synopsis collates it; a variation unit is an aligned verse. Distance = differing units / units both witnesses have; lacunae and missing verses are counted apart, never as differences. A pair sharing fewer than --min-shared units has no distance; the tree and the PHYLIP and NEXUS matrices leave out the witnesses lacking one. Exit status 2 for bad input.
</source>
        <translation>Jede Referenzlaisse des Bereichs wird kollationiert, wie die Synopse kollationiert; eine Variationseinheit ist ein ausgerichteter Vers. Abstand = abweichende Einheiten / Einheiten, die beide Textzeugen haben; Lücken und fehlende Verse werden gesondert gezählt, nie als Unterschiede. Ein Paar mit weniger als --min-shared gemeinsamen Einheiten hat keinen Abstand; der Baum und die PHYLIP- und NEXUS-Matrizen lassen die Textzeugen aus, denen einer fehlt. Exit-Status 2 bei fehlerhafter Eingabe.
</translation>
    </message>
    <message>
        <source>tradition: --from must be a laisse number from 1</source>
        <translation>tradition: --from muss eine Laissennummer ab 1 sein</translation>
    </message>
    <message>
        <source>tradition: --to must be a laisse number from 1</source>
        <translation>tradition: --to muss eine Laissennummer ab 1 sein</translation>
    </message>
    <message>
        <source>tradition: unknown method %1 (nj or upgma)</source>
        <translation>tradition: unbekannte Methode %1 (nj oder upgma)</translation>
    </message>
    <message>
        <source>tradition: --window must be a number of laisses from 1</source>
        <translation>tradition: --window muss eine Anzahl von Laissen ab 1 sein</translation>
    </message>
    <message>
        <source>tradition: --min-shared must be a number from 1</source>
        <translation>tradition: --min-shared muss eine Zahl ab 1 sein</translation>
    </message>
    <message>
        <source>tradition: --format is required (json, phylip, nexus, newick, dot, csv, svg or png)</source>
        <translation>tradition: --format ist erforderlich (json, phylip, nexus, newick, dot, csv, svg oder png)</translation>
    </message>
    <message>
        <source>tradition: unknown format %1</source>
        <translation>tradition: unbekanntes Format %1</translation>
    </message>
    <message>
        <source>tradition: --out FILE is required for svg and png</source>
        <translation>tradition: --out FILE ist für svg und png erforderlich</translation>
    </message>
    <message>
        <source>no data set is loaded</source>
        <translation>kein Datenbestand geladen</translation>
    </message>
    <message>
        <source>fewer than two witnesses share enough places (%1 units) to be measured; lower --min-shared or widen the range</source>
        <translation>weniger als zwei Textzeugen haben genug gemeinsame Stellen (%1 Einheiten), um gemessen zu werden; senken Sie --min-shared oder erweitern Sie den Bereich</translation>
    </message>
    <message>
        <source>corvane-cli: tradition: left out of the tree (too few shared places): %1</source>
        <translation>corvane-cli: tradition: aus dem Baum gelassen (zu wenige gemeinsame Stellen): %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the witness</source>
        <translation>der Textzeuge</translation>
    </message>
    <message>
        <source>a laisse (own numbering)</source>
        <translation>eine Laisse (eigene Zählung)</translation>
    </message>
    <message>
        <source>a verse (own numbering)</source>
        <translation>ein Vers (eigene Zählung)</translation>
    </message>
    <message>
        <source>a folder of folio images</source>
        <translation>ein Ordner mit Bildern der Blätter</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>a IIIF Presentation 3 manifest</source>
        <translation>ein IIIF-Presentation-3-Manifest</translation>
    </message>
    <message>
        <source>FILE-OR-URL</source>
        <translation>FILE-OR-URL</translation>
    </message>
    <message>
        <source>the PNG file to write</source>
        <translation>die zu schreibende PNG-Datei</translation>
    </message>
    <message>
        <source>list folio, image and zones as JSON</source>
        <translation>Blatt, Bild und Zonen als JSON auflisten</translation>
    </message>
    <message>
        <source>Cuts a verse&apos;s or laisse&apos;s lines from the witness&apos;s folio image, or lists them.</source>
        <translation>Schneidet die Zeilen eines Verses oder einer Laisse aus dem Blattbild des Textzeugen aus oder listet sie auf.</translation>
    </message>
    <message>
        <source>--out FILE.png writes the lines&apos; zones stacked (the folio whole when it has none); --json prints {&quot;witness&quot;, &quot;laisse&quot;, &quot;verses&quot;, &quot;folios&quot;: [{&quot;folio&quot;, &quot;image&quot;, &quot;width&quot;, &quot;height&quot;, &quot;zones&quot;: [{&quot;verse&quot;, &quot;x&quot;, &quot;y&quot;, &quot;width&quot;, &quot;height&quot;}]}]}. --images and --manifest may be repeated: the first source holding the folio is used. Without them, the facsimiles chosen in the window, else the demo ones beside Data.zip.
</source>
        <translation>--out FILE.png schreibt die Zonen der Zeilen übereinander (das ganze Blatt, wenn es keine hat); --json gibt {&quot;witness&quot;, &quot;laisse&quot;, &quot;verses&quot;, &quot;folios&quot;: [{&quot;folio&quot;, &quot;image&quot;, &quot;width&quot;, &quot;height&quot;, &quot;zones&quot;: [{&quot;verse&quot;, &quot;x&quot;, &quot;y&quot;, &quot;width&quot;, &quot;height&quot;}]}]} aus. --images und --manifest können wiederholt werden: Die erste Quelle, die das Blatt enthält, wird verwendet. Ohne sie die im Fenster gewählten Faksimiles, sonst die Demo-Faksimiles neben Data.zip.
</translation>
    </message>
    <message>
        <source>facsimile: give either --out FILE.png or --json</source>
        <translation>facsimile: geben Sie entweder --out FILE.png oder --json an</translation>
    </message>
    <message>
        <source>facsimile: --out writes a PNG file (FILE.png)</source>
        <translation>facsimile: --out schreibt eine PNG-Datei (FILE.png)</translation>
    </message>
    <message>
        <source>no data set was loaded</source>
        <translation>es wurde kein Datenbestand geladen</translation>
    </message>
    <message>
        <source>verse %1 is not in the text of %2</source>
        <translation>Vers %1 steht nicht im Text von %2</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Wrote %1: %2 × %3 pixels, folio %4 of %5</source>
        <translation>%1 geschrieben: %2 × %3 Pixel, Blatt %4 von %5</translation>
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
        <translation>Aktionen:
  add --witness S --verse N [--to M] [--tag T]... TEXT   gibt die Kennung der neuen Notiz aus
  add --witness S --laisse N TEXT, add --reference N TEXT  eine Notiz zu einer Laisse
  list [--witness S] [--json]      eine Notiz pro Zeile (--json: ein Objekt pro Zeile)
  remove ID
  search QUERY [--json]          Volltextsuche in den Notizen und ihren Schlagwörtern
  export --format json|csv|tei --out FILE
  import FILE                     führt einen Export (JSON, CSV oder TEI, erkannt an Inhalt
                                  oder Name) anhand der Kennungen der Notizen zusammen
Die Datenbank ist die eigene des Benutzers (wie sie das Fenster verwendet), außer --notes nennt eine andere Datei. `add` liest den Datenbestand, um die Stelle zu prüfen und einen Hashwert ihres Textes zu speichern, nie den Text selbst. Die Formate beschreibt docs/notes.md.
</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A command&apos;s message: the command&apos;s name, then the message</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 ist erforderlich</translation>
    </message>
    <message>
        <source>give either --laisse or --verse</source>
        <translation>geben Sie entweder --laisse oder --verse an</translation>
    </message>
    <message>
        <source>no witness %1 (witnesses: %2)</source>
        <translation>kein Textzeuge %1 (Textzeugen: %2)</translation>
    </message>
    <message>
        <source>--context must be a whole number from 0 to %1</source>
        <translation>--context muss eine ganze Zahl von 0 bis %1 sein</translation>
    </message>
</context>
<context>
    <name>DataPacker</name>
    <message>
        <source>cannot add %1: %2</source>
        <translation>%1 kann nicht hinzugefügt werden: %2</translation>
    </message>
    <message>
        <source>cannot set up %1: %2</source>
        <translation>%1 kann nicht eingerichtet werden: %2</translation>
    </message>
    <message>
        <source>the archive password is empty</source>
        <translation>das Archivpasswort ist leer</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the archive %1 would lie inside the folder it packs</source>
        <translation>das Archiv %1 läge in dem Ordner, den es packt</translation>
    </message>
    <message>
        <source>%1 is a folder or a link: the archive is written only as a plain file</source>
        <translation>%1 ist ein Ordner oder ein Link: das Archiv wird nur als gewöhnliche Datei geschrieben</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>DataSetCheck</name>
    <message>
        <source>not a table (its name does not end in .txt): ignored</source>
        <translation>keine Tabelle (ihr Name endet nicht auf .txt): übergangen</translation>
    </message>
    <message>
        <source>the window has four correspondence lists: this table is never shown</source>
        <translation>das Fenster hat vier Entsprechungslisten: diese Tabelle wird nie angezeigt</translation>
    </message>
    <message>
        <source>not a witness of the registry (%1): ignored</source>
        <translation>kein Textzeuge des Verzeichnisses (%1): übergangen</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 holds neither Manuscripts nor Correspondances: it is not a data folder</source>
        <translation>%1 enthält weder Manuscripts noch Correspondances: es ist kein Datenordner</translation>
    </message>
    <message>
        <source>missing folder: no witness has any laisse</source>
        <translation>fehlender Ordner: kein Textzeuge hat eine Laisse</translation>
    </message>
    <message>
        <source>missing folder: the correspondence lists stay empty</source>
        <translation>fehlender Ordner: die Entsprechungslisten bleiben leer</translation>
    </message>
    <message>
        <source>cannot find the archive %1</source>
        <translation>das Archiv %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>cannot create a temporary folder: %1</source>
        <translation>es kann kein temporärer Ordner angelegt werden: %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>durch ein Signal beendet</translation>
    </message>
    <message>
        <source>the archive %1 gave no file below Data (a wrong password, or not a data archive)</source>
        <translation>das Archiv %1 lieferte keine Datei unter Data (falsches Passwort oder kein Datenarchiv)</translation>
    </message>
</context>
<context>
    <name>ExtractionReport</name>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is not a ZIP archive.</source>
        <translation>%1 ist kein ZIP-Archiv.</translation>
    </message>
    <message>
        <source>%1 is truncated: its end is missing.</source>
        <translation>%1 ist abgeschnitten: sein Ende fehlt.</translation>
    </message>
    <message>
        <source>%1 is damaged: its table of contents is inconsistent.</source>
        <translation>%1 ist beschädigt: sein Inhaltsverzeichnis ist widersprüchlich.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: the password is wrong for the files in it.</source>
        <translation>%1 kann nicht geöffnet werden: das Passwort passt nicht zu den enthaltenen Dateien.</translation>
    </message>
    <message>
        <source>refused name, not extracted (%1)</source>
        <translation>abgelehnter Name, nicht entpackt (%1)</translation>
    </message>
    <message>
        <source>cannot be opened in the archive, not used (%1)</source>
        <translation>kann im Archiv nicht geöffnet werden, nicht verwendet (%1)</translation>
    </message>
    <message>
        <source>damaged in the archive, not used (%1)</source>
        <translation>im Archiv beschädigt, nicht verwendet (%1)</translation>
    </message>
    <message>
        <source>outside the folder %1, not extracted</source>
        <translation>außerhalb des Ordners %1, nicht entpackt</translation>
    </message>
</context>
<context>
    <name>Facsimile</name>
    <message>
        <source>%1 line %2: siglum, folder or manifest, and location expected, apart by tabs</source>
        <translation>%1 Zeile %2: Sigle, folder oder manifest und Ort erwartet, durch Tabulatoren getrennt</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is neither folder nor manifest</source>
        <translation>%1 Zeile %2: „%3“ ist weder folder noch manifest</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB</source>
        <translation>%1 ist größer als %2 KB</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no images for %1</source>
        <translation>keine Bilder für %1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 ist größer als %2 MB</translation>
    </message>
    <message>
        <source>the facsimile folder %1 of %2 does not exist</source>
        <translation>der Faksimile-Ordner %1 von %2 existiert nicht</translation>
    </message>
    <message>
        <source>%1: another image of folio %2 comes first</source>
        <translation>%1: ein anderes Bild von Blatt %2 kommt zuerst</translation>
    </message>
    <message>
        <source>zones.txt: no image for folio %1 of %2 in %3</source>
        <translation>zones.txt: kein Bild für Blatt %1 von %2 in %3</translation>
    </message>
    <message>
        <source>no image for folio %1 of %2</source>
        <translation>kein Bild für Blatt %1 von %2</translation>
    </message>
    <message>
        <source>the region lies outside folio %1 of %2</source>
        <translation>der Bereich liegt außerhalb von Blatt %1 von %2</translation>
    </message>
    <message>
        <source>%1: more than %2 tiles for folio %3; not fetched</source>
        <translation>%1: mehr als %2 Kacheln für Blatt %3; nicht abgerufen</translation>
    </message>
    <message>
        <source>folio %1 of %2 would be %3 x %4 pixels, more than the limit of %5 MB</source>
        <translation>Blatt %1 von %2 hätte %3 x %4 Pixel, über der Grenze von %5 MB</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>%1: only http and https addresses are fetched</source>
        <translation>%1: nur http- und https-Adressen werden abgerufen</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB; not fetched</source>
        <translation>%1: größer als %2 MB; nicht abgerufen</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: abgebrochen</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1: keine Antwort innerhalb von %2 s</translation>
    </message>
    <message>
        <source>%1: refused a redirect to %2 (only http and https are followed)</source>
        <translation>%1: Weiterleitung nach %2 abgelehnt (nur http und https werden verfolgt)</translation>
    </message>
    <message>
        <source>%1: more than %2 redirects</source>
        <translation>%1: mehr als %2 Weiterleitungen</translation>
    </message>
    <message>
        <source>%1: the server answered %2 %3</source>
        <translation>%1: der Server antwortete %2 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: expected %2, the server sent %3</source>
        <translation>%1: %2 erwartet, der Server sandte %3</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>ein Bild</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>no content type</source>
        <translation>keinen Inhaltstyp</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: id: the image service has no address</source>
        <translation>%1: id: der Bilddienst hat keine Adresse</translation>
    </message>
    <message>
        <source>%1: profile: not a IIIF Image API level (level0, level1 or level2)</source>
        <translation>%1: profile: keine Stufe der IIIF Image API (level0, level1 oder level2)</translation>
    </message>
    <message>
        <source>%1: width: the image has no usable width and height</source>
        <translation>%1: width: das Bild hat keine brauchbare Breite und Höhe</translation>
    </message>
    <message>
        <source>%1: tiles: tiles of fewer than %2 pixels a side are not fetched</source>
        <translation>%1: tiles: Kacheln mit weniger als %2 Pixeln Seitenlänge werden nicht abgerufen</translation>
    </message>
    <message>
        <source>%1: a level 0 image service must list its tiles or sizes</source>
        <translation>%1: ein Bilddienst der Stufe 0 muss seine Kacheln oder Größen auflisten</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>no http(s) image address</source>
        <translation>keine http(s)-Bildadresse</translation>
    </message>
    <message>
        <source>not a list of annotation pages</source>
        <translation>keine Liste von Annotationsseiten</translation>
    </message>
    <message>
        <source>annotation page %1 is not embedded; it is not fetched</source>
        <translation>die Annotationsseite %1 ist nicht eingebettet; sie wird nicht abgerufen</translation>
    </message>
    <message>
        <source>the target is not a region (#xywh=x,y,w,h) of a canvas</source>
        <translation>das Ziel ist kein Bereich (#xywh=x,y,w,h) eines Canvas</translation>
    </message>
    <message>
        <source>the target %1 is another canvas</source>
        <translation>das Ziel %1 ist ein anderes Canvas</translation>
    </message>
    <message>
        <source>no TextualBody names the verse</source>
        <translation>kein TextualBody nennt den Vers</translation>
    </message>
    <message>
        <source>not a Canvas</source>
        <translation>kein Canvas</translation>
    </message>
    <message>
        <source>no folio name</source>
        <translation>kein Blattname</translation>
    </message>
    <message>
        <source>the canvas has no usable width and height</source>
        <translation>das Canvas hat keine brauchbare Breite und Höhe</translation>
    </message>
    <message>
        <source>the canvas gives no image of folio %1</source>
        <translation>das Canvas liefert kein Bild von Blatt %1</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation>%1: größer als %2 MB</translation>
    </message>
    <message>
        <source>%1: a IIIF Presentation 2 manifest (sc:Manifest); Corvane reads Presentation 3</source>
        <translation>%1: ein IIIF-Presentation-2-Manifest (sc:Manifest); Corvane liest Presentation 3</translation>
    </message>
    <message>
        <source>%1: not a IIIF manifest (the top object&apos;s type is not &quot;Manifest&quot;)</source>
        <translation>%1: kein IIIF-Manifest (der Typ des obersten Objekts ist nicht „Manifest“)</translation>
    </message>
    <message>
        <source>%1: items: a Presentation 3 manifest lists its canvases in &quot;items&quot;</source>
        <translation>%1: items: ein Presentation-3-Manifest listet seine Canvases in „items“ auf</translation>
    </message>
    <message>
        <source>%1 is not an image that can be read (%2)</source>
        <translation>%1 ist kein lesbares Bild (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, more than the limit of %4 MB decoded; not loaded</source>
        <translation>%1 hat %2 x %3 Pixel, dekodiert über der Grenze von %4 MB; nicht geladen</translation>
    </message>
    <message>
        <source>%1 could not be decoded: %2</source>
        <translation>%1 konnte nicht dekodiert werden: %2</translation>
    </message>
    <message>
        <source>%1 is cut short (%2 bytes): the image is incomplete</source>
        <translation>%1 ist abgeschnitten (%2 Byte): das Bild ist unvollständig</translation>
    </message>
    <message>
        <source>there is no witness %1</source>
        <translation>es gibt keinen Textzeugen %1</translation>
    </message>
    <message>
        <source>verse %1 of %2 does not exist</source>
        <translation>Vers %1 von %2 existiert nicht</translation>
    </message>
    <message>
        <source>laisse %1 of %2 does not exist</source>
        <translation>Laisse %1 von %2 existiert nicht</translation>
    </message>
    <message>
        <source>the text of %1 is not available</source>
        <translation>der Text von %1 ist nicht verfügbar</translation>
    </message>
    <message>
        <source>the text of %1 cannot be read</source>
        <translation>der Text von %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 line %2: not text (a control character or bytes that are not UTF-8)</source>
        <translation>%1 Zeile %2: kein Text (ein Steuerzeichen oder Bytes, die kein UTF-8 sind)</translation>
    </message>
    <message>
        <source>%1 line %2: three fields expected (folio, verse, x,y,width,height), found %3</source>
        <translation>%1 Zeile %2: drei Felder erwartet (Blatt, Vers, x,y,Breite,Höhe), %3 gefunden</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not x,y,width,height in whole pixels</source>
        <translation>%1 Zeile %2: „%3“ ist nicht x,y,Breite,Höhe in ganzen Pixeln</translation>
    </message>
    <message>
        <source>no images</source>
        <translation>keine Bilder</translation>
    </message>
    <message>
        <source>no zone for verse %1</source>
        <translation>keine Zone für Vers %1</translation>
    </message>
</context>
<context>
    <name>IndexRecords</name>
    <message>
        <source>blank line (skipped)</source>
        <translation>leere Zeile (übergangen)</translation>
    </message>
    <message>
        <source>no tab in this line: the record is skipped</source>
        <translation>kein Tabulator in dieser Zeile: der Datensatz wird übergangen</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a plain number (digits, no leading zero, no space): lookups never find it</source>
        <translation>%1 „%2“ ist keine einfache Zahl (Ziffern, keine führende Null, kein Leerzeichen): Nachschlagen findet sie nie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Text of the laisse</source>
        <translation>Text der Laisse</translation>
    </message>
    <message>
        <source>The lines of the laisse: folio, laisse, verse and text. Ctrl+C copies the selected lines.</source>
        <translation>Die Zeilen der Laisse: Blatt, Laisse, Vers und Text. Strg+C kopiert die ausgewählten Zeilen.</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Handschrift</translation>
    </message>
    <message>
        <source>The witness whose laisse or verse you look up</source>
        <translation>Der Textzeuge, dessen Laisse oder Vers Sie nachschlagen</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>The numbering of the number you type: the witness&apos;s own (Electronic Edition) or Dravelle&apos;s</source>
        <translation>Die Zählung der eingegebenen Nummer: die eigene des Textzeugen (elektronische Ausgabe) oder die Dravelles</translation>
    </message>
    <message>
        <source>Laisse or verse</source>
        <translation>Laisse oder Vers</translation>
    </message>
    <message>
        <source>Whether the number you type is a laisse or a verse</source>
        <translation>Ob die eingegebene Nummer eine Laisse oder ein Vers ist</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>The laisse or verse number to look up; Return looks it up (Ctrl+L comes back here)</source>
        <translation>Die nachzuschlagende Laissen- oder Versnummer; die Eingabetaste schlägt sie nach (Strg+L kehrt hierher zurück)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Look up the number</source>
        <translation>Die Nummer nachschlagen</translation>
    </message>
    <message>
        <source>Manuscript caption</source>
        <translation>Beschriftung Handschrift</translation>
    </message>
    <message>
        <source>Names the manuscript menu below it</source>
        <translation>Benennt das Handschriftenmenü darunter</translation>
    </message>
    <message>
        <source>Edition caption</source>
        <translation>Beschriftung Ausgabe</translation>
    </message>
    <message>
        <source>Names the edition menu below it</source>
        <translation>Benennt das Ausgabenmenü darunter</translation>
    </message>
    <message>
        <source>Laisse or verse caption</source>
        <translation>Beschriftung Laisse oder Vers</translation>
    </message>
    <message>
        <source>Names the laisse/verse menu below it</source>
        <translation>Benennt das Laisse/Vers-Menü darunter</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Impressum</translation>
    </message>
    <message>
        <source>Who funded and made the database</source>
        <translation>Wer die Datenbank finanziert und erstellt hat</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Messages: a witness&apos;s description, a number that does not exist, the witness a list row opened</source>
        <translation>Meldungen: die Beschreibung eines Textzeugen, eine Nummer, die es nicht gibt, der Textzeuge, den eine Listenzeile geöffnet hat</translation>
    </message>
    <message>
        <source>Belmor logo</source>
        <translation>Belmor-Logo</translation>
    </message>
    <message>
        <source>Opens the project&apos;s home page</source>
        <translation>Öffnet die Homepage des Projekts</translation>
    </message>
    <message>
        <source>Help on the lists</source>
        <translation>Hilfe zu den Listen</translation>
    </message>
    <message>
        <source>How the correspondence lists are used</source>
        <translation>Wie die Entsprechungslisten benutzt werden</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>The font of the text and correspondence lists</source>
        <translation>Die Schrift der Text- und Entsprechungslisten</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>The size of the lists&apos; text, in points</source>
        <translation>Die Textgröße der Listen, in Punkt</translation>
    </message>
    <message>
        <source>Font caption</source>
        <translation>Beschriftung Schrift</translation>
    </message>
    <message>
        <source>Names the font menu beside it</source>
        <translation>Benennt das Schriftmenü daneben</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <source>Copies the selected lines: as they are, without the markings, or arranged for citation</source>
        <translation>Kopiert die ausgewählten Zeilen: unverändert, ohne Zeichen oder zum Zitieren angeordnet</translation>
    </message>
    <message>
        <source>Previous laisse</source>
        <translation>Vorige Laisse</translation>
    </message>
    <message>
        <source>Shows the laisse before this one (Page Up, Alt+Up)</source>
        <translation>Zeigt die Laisse davor (Bild auf, Alt+Nach oben)</translation>
    </message>
    <message>
        <source>Next laisse</source>
        <translation>Nächste Laisse</translation>
    </message>
    <message>
        <source>Shows the laisse after this one (Page Down, Alt+Down)</source>
        <translation>Zeigt die Laisse danach (Bild ab, Alt+Nach unten)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>How to look up a laisse or a verse</source>
        <translation>Wie man eine Laisse oder einen Vers nachschlägt</translation>
    </message>
    <message>
        <source>Vaudrel project logo</source>
        <translation>Logo des Projekts Vaudrel</translation>
    </message>
    <message>
        <source>Corvane : base de données de la chanson de geste, en hommage à Thibor Dravelle (1868-1941), par Aurèle Belmor</source>
        <translation>Corvane: Datenbank des Heldenepos (chanson de geste), Thibor Dravelle (1868–1941) zu Ehren, von Aurèle Belmor</translation>
    </message>
    <message>
        <source>Database funded by the Fondation Aubrelle (research grant FA-2016-0473) through the projects Vaudrel I (mss. P, T, L) and Vaudrel II (mss. C, V7, V4, O). Author: Aurèle Belmor, Department of Romance Philology, University of Lanvoy.</source>
        <translation>Datenbank gefördert von der Fondation Aubrelle (Forschungsstipendium FA-2016-0473) im Rahmen der Projekte Vaudrel I (Hss. P, T, L) und Vaudrel II (Hss. C, V7, V4, O). Autor: Aurèle Belmor, Seminar für Romanische Philologie, Universität Lanvoy.</translation>
    </message>
    <message>
        <source>You can get the laisse text of each manuscript by clicking an item of the lists (which are made from the laisses&apos; correpondence data of Thibor Dravelle&apos;s edition).</source>
        <translation>Ein Klick auf einen Eintrag der Listen zeigt den Laissentext jeder Handschrift (die Listen beruhen auf den Laissenentsprechungen der Ausgabe von Thibor Dravelle).</translation>
    </message>
    <message>
        <source>Select an item in the menus &quot;manuscript&quot;,  &quot;edition&quot; and &quot;laisse/verse&quot; and input a verse number or laisse number and push the OK button or push the return of your keyboard. Then you can get the text of a laisse, and at the same time the list of laisse correspondances. </source>
        <translation>Wählen Sie einen Eintrag in den Menüs „Handschrift“, „Ausgabe“ und „Laisse/Vers“, geben Sie eine Vers- oder Laissennummer ein und klicken Sie auf OK oder drücken Sie die Eingabetaste. Dann erhalten Sie den Text einer Laisse und zugleich die Liste der entsprechenden Laissen. </translation>
    </message>
</context>
<context>
    <name>MapTexts</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Not enough memory for an image of %1 pixels across.</source>
        <translation>Nicht genug Speicher für ein Bild von %1 Pixeln Breite.</translation>
    </message>
    <message>
        <source>The width must lie between %1 and %2 pixels.</source>
        <translation>Die Breite muss zwischen %1 und %2 Pixeln liegen.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>own order</source>
        <translation>Eigenfolge</translation>
    </message>
    <message>
        <source>fragment</source>
        <translation>Fragment</translation>
    </message>
    <message>
        <source>Map of the poem: every witness against the places of the poem</source>
        <translation>Karte des Gedichts: jeder Textzeuge gegen die Stellen des Gedichts</translation>
    </message>
    <message>
        <source>Witness %1</source>
        <translation>Textzeuge %1</translation>
    </message>
    <message>
        <source>Fragment %1 (numbered by the tables only)</source>
        <translation>Fragment %1 (nur von den Tabellen gezählt)</translation>
    </message>
    <message>
        <source>1 laisse placed</source>
        <translation>1 Laisse platziert</translation>
    </message>
    <message>
        <source>%1 laisses placed</source>
        <translation>%1 Laissen platziert</translation>
    </message>
    <message>
        <source>1 lacuna</source>
        <translation>1 Lücke</translation>
    </message>
    <message>
        <source>%1 lacunae</source>
        <translation>%1 Lücken</translation>
    </message>
    <message>
        <source>1 laisse out of order</source>
        <translation>1 Laisse außer der Reihe</translation>
    </message>
    <message>
        <source>%1 laisses out of order</source>
        <translation>%1 Laissen außer der Reihe</translation>
    </message>
    <message>
        <source>1 own laisse in no table</source>
        <translation>1 eigene Laisse in keiner Tabelle</translation>
    </message>
    <message>
        <source>%1 own laisses in no table</source>
        <translation>%1 eigene Laissen in keiner Tabelle</translation>
    </message>
    <message>
        <source>Place %1 (table %2, row %3)</source>
        <translation>Stelle %1 (Tabelle %2, Zeile %3)</translation>
    </message>
    <message>
        <source>Fragment %1</source>
        <translation>Fragment %1</translation>
    </message>
    <message>
        <source>Laisse %1 (the tables&apos; number; no text)</source>
        <translation>Laisse %1 (Nummer der Tabellen; kein Text)</translation>
    </message>
    <message>
        <source>Own laisse %1, reference laisse %2</source>
        <translation>Eigene Laisse %1, Referenzlaisse %2</translation>
    </message>
    <message>
        <source>Reference laisse %1, without own number in ML.txt</source>
        <translation>Referenzlaisse %1, ohne eigene Nummer in ML.txt</translation>
    </message>
    <message>
        <source>Out of the poem&apos;s order (transposed)</source>
        <translation>Außerhalb der Reihenfolge des Gedichts (umgestellt)</translation>
    </message>
    <message>
        <source>One own laisse for several places</source>
        <translation>Eine eigene Laisse für mehrere Stellen</translation>
    </message>
    <message>
        <source>Several laisses at one place</source>
        <translation>Mehrere Laissen an einer Stelle</translation>
    </message>
    <message>
        <source>Places of the poem, in the order of the correspondence tables</source>
        <translation>Stellen des Gedichts, in der Reihenfolge der Entsprechungstabellen</translation>
    </message>
    <message>
        <source>laisse at its place</source>
        <translation>Laisse an ihrer Stelle</translation>
    </message>
    <message>
        <source>lacuna: the tables record no laisse</source>
        <translation>Lücke: die Tabellen verzeichnen keine Laisse</translation>
    </message>
    <message>
        <source>one own laisse for several places</source>
        <translation>eine eigene Laisse für mehrere Stellen</translation>
    </message>
    <message>
        <source>several laisses at one place</source>
        <translation>mehrere Laissen an einer Stelle</translation>
    </message>
    <message>
        <source>out of order (transposition)</source>
        <translation>außer der Reihe (Umstellung)</translation>
    </message>
    <message>
        <source>no own number in ML.txt</source>
        <translation>keine eigene Nummer in ML.txt</translation>
    </message>
    <message>
        <source>current place</source>
        <translation>aktuelle Stelle</translation>
    </message>
    <message>
        <source>Each band is one witness. Upper row: its laisses at their places in the poem (gaps are lacunae). Lower row: the same laisses in the witness&apos;s own order. Slanted links join the two; links that cross mark a transposition.</source>
        <translation>Jedes Band ist ein Textzeuge. Obere Reihe: seine Laissen an ihren Stellen im Gedicht (Lücken sind Lakunen). Untere Reihe: dieselben Laissen in der eigenen Reihenfolge des Textzeugen. Schräge Verbindungen verknüpfen beide; sich kreuzende Verbindungen zeigen eine Umstellung.</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>A bookmark cannot be placed there: %1.</source>
        <translation>Dort kann kein Lesezeichen gesetzt werden: %1.</translation>
    </message>
    <message>
        <source>The bookmark could not be saved</source>
        <translation>Das Lesezeichen konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The bookmark could not be removed</source>
        <translation>Das Lesezeichen konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>There is no bookmark %1.</source>
        <translation>Es gibt kein Lesezeichen %1.</translation>
    </message>
    <message>
        <source>A reading list needs a name.</source>
        <translation>Eine Leseliste braucht einen Namen.</translation>
    </message>
    <message>
        <source>A reading list cannot hold %1: %2.</source>
        <translation>Eine Leseliste kann %1 nicht aufnehmen: %2.</translation>
    </message>
    <message>
        <source>The reading list could not be saved</source>
        <translation>Die Leseliste konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The reading list could not be removed</source>
        <translation>Die Leseliste konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>There is no reading list %1.</source>
        <translation>Es gibt keine Leseliste %1.</translation>
    </message>
    <message>
        <source>The notes database %1 cannot be used: %2. It is left as it is; the reader works without notes.</source>
        <translation>Die Notizdatenbank %1 kann nicht verwendet werden: %2. Sie bleibt unverändert; das Leseprogramm arbeitet ohne Notizen.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>sie ist keine Datei</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>ihr Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>sie kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>in sie kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>it is not a Corvane notes database</source>
        <translation>sie ist keine Notizdatenbank von Corvane</translation>
    </message>
    <message>
        <source>it was written by a newer version of Corvane (schema %1; this version reads up to %2)</source>
        <translation>sie wurde von einer neueren Version von Corvane geschrieben (Schema %1; diese Version liest bis %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no notes database</source>
        <translation>keine Notizdatenbank</translation>
    </message>
    <message>
        <source>A note cannot be placed there: %1.</source>
        <translation>Dort kann keine Notiz gesetzt werden: %1.</translation>
    </message>
    <message>
        <source>The note could not be saved</source>
        <translation>Die Notiz konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>There is no note %1.</source>
        <translation>Es gibt keine Notiz %1.</translation>
    </message>
    <message>
        <source>The note could not be removed</source>
        <translation>Die Notiz konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Reading the notes failed:</source>
        <translation>Das Lesen der Notizen ist fehlgeschlagen:</translation>
    </message>
    <message>
        <source>The notes cannot be searched</source>
        <translation>Die Notizen können nicht durchsucht werden</translation>
    </message>
    <message>
        <source>an object is expected</source>
        <translation>ein Objekt wird erwartet</translation>
    </message>
    <message>
        <source>a list is expected</source>
        <translation>eine Liste wird erwartet</translation>
    </message>
    <message>
        <source>a text is expected</source>
        <translation>ein Text wird erwartet</translation>
    </message>
    <message>
        <source>a whole number from 1 is expected</source>
        <translation>eine ganze Zahl ab 1 wird erwartet</translation>
    </message>
    <message>
        <source>a time such as 2024-05-01T10:00:00.000Z is expected</source>
        <translation>eine Zeitangabe wie 2024-05-01T10:00:00.000Z wird erwartet</translation>
    </message>
    <message>
        <source>a UUID is expected</source>
        <translation>eine UUID wird erwartet</translation>
    </message>
    <message>
        <source>%1 comes twice</source>
        <translation>%1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>verses, laisse or reference is expected</source>
        <translation>verses, laisse oder reference wird erwartet</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is expected</source>
        <translation>„%1“ wird erwartet</translation>
    </message>
    <message>
        <source>version %1 comes from a newer Corvane (this one reads up to %2)</source>
        <translation>Version %1 stammt von einem neueren Corvane (dieses liest bis %2)</translation>
    </message>
    <message>
        <source>a SHA-256 in hex is expected</source>
        <translation>ein SHA-256 in Hexadezimalschreibweise wird erwartet</translation>
    </message>
    <message>
        <source>a tag is one line of text</source>
        <translation>ein Schlagwort ist eine Zeile Text</translation>
    </message>
    <message>
        <source>a reading list needs a name</source>
        <translation>eine Leseliste braucht einen Namen</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The import could not start</source>
        <translation>Der Import konnte nicht beginnen</translation>
    </message>
    <message>
        <source>The note %1 cannot be placed there: %2.</source>
        <translation>Die Notiz %1 kann dort nicht gesetzt werden: %2.</translation>
    </message>
    <message>
        <source>note %1</source>
        <translation>Notiz %1</translation>
    </message>
    <message>
        <source>The note %1 could not be imported</source>
        <translation>Die Notiz %1 konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>The bookmark %1 cannot be placed there: %2.</source>
        <translation>Das Lesezeichen %1 kann dort nicht gesetzt werden: %2.</translation>
    </message>
    <message>
        <source>bookmark %1</source>
        <translation>Lesezeichen %1</translation>
    </message>
    <message>
        <source>The bookmark %1 could not be imported</source>
        <translation>Das Lesezeichen %1 konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>The reading list %1 cannot hold %2: %3.</source>
        <translation>Die Leseliste %1 kann %2 nicht aufnehmen: %3.</translation>
    </message>
    <message>
        <source>reading list %1</source>
        <translation>Leseliste %1</translation>
    </message>
    <message>
        <source>The reading list %1 could not be imported</source>
        <translation>Die Leseliste %1 konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>The import could not be saved</source>
        <translation>Der Import konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The notes could not be brought from version %1 to %2: %3</source>
        <translation>Die Notizen konnten nicht von Version %1 auf %2 gebracht werden: %3</translation>
    </message>
    <message>
        <source>a place in the reference numbering names no witness</source>
        <translation>eine Stelle in der Referenzzählung nennt keinen Textzeugen</translation>
    </message>
    <message>
        <source>the witness must be a siglum of letters and digits</source>
        <translation>der Textzeuge muss eine Sigle aus Buchstaben und Ziffern sein</translation>
    </message>
    <message>
        <source>numbers start at 1</source>
        <translation>Nummern beginnen bei 1</translation>
    </message>
    <message>
        <source>the last verse comes before the first</source>
        <translation>der letzte Vers steht vor dem ersten</translation>
    </message>
    <message>
        <source>a laisse is one number</source>
        <translation>eine Laisse ist eine einzige Nummer</translation>
    </message>
    <message>
        <source>a note covers at most %1 verses</source>
        <translation>eine Notiz umfasst höchstens %1 Verse</translation>
    </message>
    <message>
        <source>%1 laisse %2</source>
        <translation>%1 Laisse %2</translation>
    </message>
    <message>
        <source>laisse %1 (reference)</source>
        <translation>Laisse %1 (Referenz)</translation>
    </message>
    <message>
        <source>written on an earlier text of this verse</source>
        <translation>zu einer früheren Textfassung dieses Verses geschrieben</translation>
    </message>
    <message>
        <source>%1: a quoted field goes on after its closing quote</source>
        <translation>%1: ein Feld in Anführungszeichen geht nach seinem schließenden Anführungszeichen weiter</translation>
    </message>
    <message>
        <source>%1: a quote inside a field that is not quoted</source>
        <translation>%1: ein Anführungszeichen in einem Feld ohne Anführungszeichen</translation>
    </message>
    <message>
        <source>%1: the quoted field that starts here has no closing quote</source>
        <translation>%1: dem hier beginnenden Feld in Anführungszeichen fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>line %1: the text is not UTF-8</source>
        <translation>Zeile %1: der Text ist kein UTF-8</translation>
    </message>
    <message>
        <source>the column comes twice</source>
        <translation>die Spalte kommt zweimal vor</translation>
    </message>
    <message>
        <source>the first line names the columns; &quot;%1&quot; is missing</source>
        <translation>die erste Zeile nennt die Spalten; „%1“ fehlt</translation>
    </message>
    <message>
        <source>%1 fields where the first line names %2</source>
        <translation>%1 Felder, wo die erste Zeile %2 nennt</translation>
    </message>
    <message>
        <source>note, bookmark, list or entry is expected</source>
        <translation>note, bookmark, list oder entry wird erwartet</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>no reading list %1 comes before this entry</source>
        <translation>vor diesem Eintrag steht keine Leseliste %1</translation>
    </message>
    <message>
        <source>the list has a place at %1 already</source>
        <translation>die Liste hat an Position %1 schon eine Stelle</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: die Datei ist leer</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1, read as %2: %3</source>
        <translation>%1, gelesen als %2: %3</translation>
    </message>
    <message>
        <source>a pointer such as #P.236, #P.L12 or #L12 is expected</source>
        <translation>ein Verweis wie #P.236, #P.L12 oder #L12 wird erwartet</translation>
    </message>
    <message>
        <source>targetEnd: a verse of the same witness as target is expected</source>
        <translation>targetEnd: ein Vers desselben Textzeugen wie target wird erwartet</translation>
    </message>
    <message>
        <source>a document type declaration is not read</source>
        <translation>eine Dokumenttyp-Deklaration wird nicht gelesen</translation>
    </message>
    <message>
        <source>a TEI document is expected (&lt;TEI xmlns=&quot;%1&quot;&gt;)</source>
        <translation>ein TEI-Dokument wird erwartet (&lt;TEI xmlns=&quot;%1&quot;&gt;)</translation>
    </message>
    <message>
        <source>xml:id: %1 and a UUID are expected</source>
        <translation>xml:id: %1 und eine UUID werden erwartet</translation>
    </message>
    <message>
        <source>&lt;date type=&quot;%1&quot;&gt; is missing</source>
        <translation>&lt;date type=&quot;%1&quot;&gt; fehlt</translation>
    </message>
    <message>
        <source>the bookmark has no &lt;ref target=&quot;...&quot;&gt;</source>
        <translation>das Lesezeichen hat kein &lt;ref target=&quot;...&quot;&gt;</translation>
    </message>
    <message>
        <source>the place has no &lt;ref target=&quot;...&quot;&gt;</source>
        <translation>die Stelle hat kein &lt;ref target=&quot;...&quot;&gt;</translation>
    </message>
</context>
<context>
    <name>PackCommand</name>
    <message>
        <source>the archive to write</source>
        <translation>das zu schreibende Archiv</translation>
    </message>
    <message>
        <source>take the password from the first line of F, not from the build setting</source>
        <translation>das Passwort aus der ersten Zeile von F nehmen, nicht aus der Build-Einstellung</translation>
    </message>
    <message>
        <source>encrypt with AES-256 (its random salt makes every archive differ in its bytes)</source>
        <translation>mit AES-256 verschlüsseln (sein zufälliges Salt macht jedes Archiv in seinen Bytes verschieden)</translation>
    </message>
    <message>
        <source>pack even when the check finds errors</source>
        <translation>auch packen, wenn die Prüfung Fehler findet</translation>
    </message>
    <message>
        <source>the password file %1 %2</source>
        <translation>die Passwortdatei %1 %2</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>has a first line longer than %1 bytes</source>
        <translation>hat eine erste Zeile von mehr als %1 Bytes</translation>
    </message>
    <message>
        <source>holds a NUL byte in its first line</source>
        <translation>enthält ein NUL-Byte in ihrer ersten Zeile</translation>
    </message>
    <message>
        <source>is empty: its first line is the password</source>
        <translation>ist leer: ihre erste Zeile ist das Passwort</translation>
    </message>
    <message>
        <source>Checks a data folder, then packs it into the archive the reader opens.</source>
        <translation>Prüft einen Datenordner und packt ihn dann in das Archiv, das das Leseprogramm öffnet.</translation>
    </message>
    <message>
        <source>corvane-cli pack DIR --out Data.zip [--aes] [--password-file F] [--force]
DIR is the folder &quot;Data&quot; itself; its files become the entries &quot;Data/...&quot;,
in a fixed order with one fixed date, so the same folder gives the same
archive. The password is never given on the command line.
</source>
        <translation>corvane-cli pack DIR --out Data.zip [--aes] [--password-file F] [--force]
DIR ist der Ordner „Data“ selbst; seine Dateien werden die Einträge „Data/...“,
in fester Reihenfolge mit einem festen Datum, sodass derselbe Ordner dasselbe
Archiv ergibt. Das Passwort wird nie auf der Befehlszeile angegeben.
</translation>
    </message>
    <message>
        <source>the data folder to pack</source>
        <translation>der zu packende Datenordner</translation>
    </message>
    <message>
        <source>pack: the folder is given as DIR, not with --data or --archive</source>
        <translation>pack: der Ordner wird als DIR angegeben, nicht mit --data oder --archive</translation>
    </message>
    <message>
        <source>pack: give one data folder DIR</source>
        <translation>pack: geben Sie genau einen Datenordner DIR an</translation>
    </message>
    <message>
        <source>pack: give the archive to write with --out FILE</source>
        <translation>pack: geben Sie das zu schreibende Archiv mit --out FILE an</translation>
    </message>
    <message>
        <source>check: %1 warning(s); corvane-cli --data DIR check lists them</source>
        <translation>check: %1 Warnung(en); corvane-cli --data DIR check listet sie auf</translation>
    </message>
    <message>
        <source>not packed: the data set has errors (--force packs it anyway)</source>
        <translation>nicht gepackt: der Datenbestand hat Fehler (--force packt ihn trotzdem)</translation>
    </message>
    <message>
        <source>packed %1 into %2</source>
        <translation>%1 in %2 gepackt</translation>
    </message>
</context>
<context>
    <name>PackFiles</name>
    <message>
        <source>%1 is a symbolic link: the data folder must hold only plain files and folders</source>
        <translation>%1 ist ein symbolischer Link: der Datenordner darf nur gewöhnliche Dateien und Ordner enthalten</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a pipe, socket or device)</source>
        <translation>%1 ist keine gewöhnliche Datei (eine Pipe, ein Socket oder ein Gerät)</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>%1 %2, l. %3</source>
        <translation>%1 %2, Z. %3</translation>
    </message>
    <message>
        <source>, v. %1</source>
        <translation>, V. %1</translation>
    </message>
    <message>
        <source>Concordance of %1</source>
        <translation>Konkordanz von %1</translation>
    </message>
    <message>
        <source>%1 occurrences</source>
        <translation>%1 Vorkommen</translation>
    </message>
    <message>
        <source>Per witness: %1</source>
        <translation>Pro Textzeuge: %1</translation>
    </message>
    <message>
        <source>Per spelling: %1</source>
        <translation>Pro Schreibung: %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Davor</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Danach</translation>
    </message>
    <message>
        <source>Concordance</source>
        <translation>Konkordanz</translation>
    </message>
    <message>
        <source>search: %1</source>
        <translation>Suche: %1</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Laisse</source>
        <translation>Laisse</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Map of the poem</source>
        <translation>Karte des Gedichts</translation>
    </message>
    <message numerus="yes">
        <source>%n witness(es)</source>
        <translation>
            <numerusform>%n Textzeuge</numerusform>
            <numerusform>%n Textzeugen</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer or the file could not be opened for printing.</source>
        <translation>Der Drucker oder die Datei konnte nicht zum Drucken geöffnet werden.</translation>
    </message>
    <message>
        <source>The printer refused a new page.</source>
        <translation>Der Drucker hat eine neue Seite abgelehnt.</translation>
    </message>
    <message>
        <source>The pages could not be finished.</source>
        <translation>Die Seiten konnten nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>Witness %1</source>
        <translation>Textzeuge %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>laisse %1</source>
        <translation>Laisse %1</translation>
    </message>
    <message>
        <source>(reference laisse %1)</source>
        <translation>(Referenzlaisse %1)</translation>
    </message>
    <message>
        <source>Synopsis of %1 %2</source>
        <translation>Synopse von %1 %2</translation>
    </message>
    <message>
        <source>Compared with %1: </source>
        <translation>Verglichen mit %1, Unterschiede: </translation>
    </message>
    <message>
        <source>orthographic (dotted)</source>
        <translation>orthographisch (gepunktet)</translation>
    </message>
    <message>
        <source>substantive (underlined)</source>
        <translation>substantiell (unterstrichen)</translation>
    </message>
    <message>
        <source>words lacking.</source>
        <translation>fehlende Wörter.</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Synopse</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compared with %1: </source>
        <translation>Verglichen mit %1, Unterschiede: </translation>
    </message>
    <message>
        <source>orthographic</source>
        <translation>orthographisch</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>substantive</source>
        <translation>substantiell</translation>
    </message>
    <message>
        <source> differences; </source>
        <translation> ; </translation>
    </message>
    <message>
        <source> words lacking; </source>
        <translation> fehlende Wörter; </translation>
    </message>
    <message>
        <source>base witness</source>
        <translation>Basistextzeuge</translation>
    </message>
    <message>
        <source>no verse here</source>
        <translation>kein Vers hier</translation>
    </message>
    <message>
        <source>%1, verse %2: %3</source>
        <translation>%1, Vers %2: %3</translation>
    </message>
    <message>
        <source>words of the base lacking at the end</source>
        <translation>fehlende Wörter der Basis am Ende</translation>
    </message>
    <message>
        <source>words of the base lacking before &quot;%1&quot;</source>
        <translation>fehlende Wörter der Basis vor „%1“</translation>
    </message>
    <message>
        <source>orthographic difference &quot;%1&quot;</source>
        <translation>orthographischer Unterschied „%1“</translation>
    </message>
    <message>
        <source>substantive difference &quot;%1&quot;</source>
        <translation>substantieller Unterschied „%1“</translation>
    </message>
</context>
<context>
    <name>SearchIndex</name>
    <message>
        <source>The search ends too early: something is missing at its end.</source>
        <translation>Die Suche endet zu früh: an ihrem Ende fehlt etwas.</translation>
    </message>
    <message>
        <source>The search cannot be read at “%1”. Put words with punctuation in &quot;double quotes&quot;.</source>
        <translation>Die Suche kann bei „%1“ nicht gelesen werden. Setzen Sie Wörter mit Satzzeichen in &quot;gerade Anführungszeichen&quot;.</translation>
    </message>
    <message>
        <source>“%1:” is not a word to search. Put words with a colon in &quot;double quotes&quot;.</source>
        <translation>„%1:“ ist kein Suchwort. Setzen Sie Wörter mit Doppelpunkt in &quot;gerade Anführungszeichen&quot;.</translation>
    </message>
    <message>
        <source>The search cannot be read. Use words, &quot;phrases&quot;, prefix*, AND, OR, NOT and NEAR(…).</source>
        <translation>Die Suche kann nicht gelesen werden. Verwenden Sie Wörter, &quot;Wendungen&quot;, Präfix*, AND, OR, NOT und NEAR(…).</translation>
    </message>
    <message>
        <source>The search has more than %1 words. Search for fewer words at a time.</source>
        <translation>Die Suche hat mehr als %1 Wörter. Suchen Sie nach weniger Wörtern auf einmal.</translation>
    </message>
    <message>
        <source>The prefixes* of the search stand for more than %1 words together. Give longer prefixes, or fewer.</source>
        <translation>Die Präfixe* der Suche stehen zusammen für mehr als %1 Wörter. Geben Sie längere oder weniger Präfixe an.</translation>
    </message>
</context>
<context>
    <name>StartupProgress</name>
    <message>
        <source>Extracting %1… %2 of %3 files</source>
        <translation>%1 wird entpackt… %2 von %3 Dateien</translation>
    </message>
    <message>
        <source>Witnesses loaded: %1 of %2</source>
        <translation>Textzeugen geladen: %1 von %2</translation>
    </message>
    <message>
        <source>Loading witness %1… (%2 of %3)</source>
        <translation>Textzeuge %1 wird geladen… (%2 von %3)</translation>
    </message>
    <message>
        <source>Loading the correspondence tables…</source>
        <translation>Die Entsprechungstabellen werden geladen…</translation>
    </message>
</context>
<context>
    <name>Synopsis</name>
    <message>
        <source>&quot;%1&quot; is not a laisse or verse number.</source>
        <translation>„%1“ ist keine Laissen- oder Versnummer.</translation>
    </message>
    <message>
        <source>Verse %1 does not exist in %2.</source>
        <translation>Vers %1 gibt es in %2 nicht.</translation>
    </message>
    <message>
        <source>Laisse %1 does not exist in %2.</source>
        <translation>Laisse %1 gibt es in %2 nicht.</translation>
    </message>
    <message>
        <source>There is no witness %1.</source>
        <translation>Es gibt keinen Textzeugen %1.</translation>
    </message>
    <message>
        <source>There is no witness %1 to compare with.</source>
        <translation>Es gibt keinen Textzeugen %1 zum Vergleich.</translation>
    </message>
    <message>
        <source>Synopsis of laisse %1 of %2</source>
        <translation>Synopse der Laisse %1 von %2</translation>
    </message>
    <message>
        <source>(reference laisse %1)</source>
        <translation>(Referenzlaisse %1)</translation>
    </message>
    <message>
        <source>%1 (ref. %2)</source>
        <translation>%1 (Ref. %2)</translation>
    </message>
    <message>
        <source>laisse %1</source>
        <translation>Laisse %1</translation>
    </message>
    <message>
        <source>fol. %1</source>
        <translation>fol. %1</translation>
    </message>
    <message>
        <source>no laisse here</source>
        <translation>keine Laisse hier</translation>
    </message>
    <message>
        <source>text not available</source>
        <translation>Text nicht verfügbar</translation>
    </message>
    <message>
        <source>text could not be read</source>
        <translation>Text konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Compared with %1: &lt;span class=&quot;orth&quot;&gt;orthographic&lt;/span&gt; and &lt;span class=&quot;subst&quot;&gt;substantive&lt;/span&gt; differences; &lt;span class=&quot;subst lack&quot;&gt;‸&lt;/span&gt; words lacking.</source>
        <translation>Verglichen mit %1: &lt;span class=&quot;orth&quot;&gt;orthographische&lt;/span&gt; und &lt;span class=&quot;subst&quot;&gt;substantielle&lt;/span&gt; Unterschiede; &lt;span class=&quot;subst lack&quot;&gt;‸&lt;/span&gt; fehlende Wörter.</translation>
    </message>
</context>
<context>
    <name>TableCheck</name>
    <message>
        <source>empty line: it still counts as a row, without laisses</source>
        <translation>leere Zeile: sie zählt trotzdem als Zeile, ohne Laissen</translation>
    </message>
    <message>
        <source>empty cell (ignored)</source>
        <translation>leere Zelle (übergangen)</translation>
    </message>
    <message>
        <source>cell &quot;%1&quot; has no &quot;=&quot;: it is ignored</source>
        <translation>Zelle „%1“ hat kein „=“: sie wird übergangen</translation>
    </message>
    <message>
        <source>cell &quot;%1&quot;: the text from its second &quot;=&quot; on is ignored</source>
        <translation>Zelle „%1“: der Text ab ihrem zweiten „=“ wird übergangen</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is not a known siglum: no witness&apos;s lookup reads it (reported once per table)</source>
        <translation>Spalte „%1“ ist keine bekannte Sigle: kein Nachschlagen eines Textzeugen liest sie (einmal pro Tabelle gemeldet)</translation>
    </message>
    <message>
        <source>column %1 is named twice on this line (%2 and %3): the row lists both laisses</source>
        <translation>Spalte %1 wird in dieser Zeile zweimal genannt (%2 und %3): die Zeile listet beide Laissen</translation>
    </message>
    <message>
        <source>entry &quot;%1&quot; of column %2 is not a number</source>
        <translation>Eintrag „%1“ der Spalte %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>entry %1 of column %2 is shown as 000; write 0 for no laisse</source>
        <translation>Eintrag %1 der Spalte %2 wird als 000 angezeigt; schreiben Sie 0 für keine Laisse</translation>
    </message>
    <message>
        <source>entry %1 of column %2 is not written with three digits and no further leading zeros: lookups look for %3 and never find it</source>
        <translation>Eintrag %1 der Spalte %2 ist nicht mit drei Ziffern ohne weitere führende Nullen geschrieben: das Nachschlagen sucht %3 und findet ihn nie</translation>
    </message>
    <message>
        <source>laisse %1 of %2 is not in %2&apos;s ML.txt as a reference laisse: the correspondence lists show &quot;-&quot; for it</source>
        <translation>Laisse %1 von %2 steht nicht als Referenzlaisse in der ML.txt von %2: die Entsprechungslisten zeigen „-“ für sie</translation>
    </message>
</context>
<context>
    <name>TextFileScan</name>
    <message>
        <source>starts with a byte-order mark; the program skips it, other tools may not</source>
        <translation>beginnt mit einer Byte-Order-Mark; das Programm überspringt sie, andere Werkzeuge vielleicht nicht</translation>
    </message>
    <message>
        <source>line ends with %1 where the file&apos;s first lines end with %2 (mixed line ends)</source>
        <translation>die Zeile endet mit %1, wo die ersten Zeilen der Datei mit %2 enden (gemischte Zeilenenden)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>not UTF-8: the program shows replacement characters here</source>
        <translation>kein UTF-8: das Programm zeigt hier Ersatzzeichen</translation>
    </message>
    <message>
        <source>not UTF-8: the program shows replacement characters here and on %1 more lines</source>
        <translation>kein UTF-8: das Programm zeigt Ersatzzeichen hier und in %1 weiteren Zeilen</translation>
    </message>
    <message>
        <source>reading stopped early: %1</source>
        <translation>Lesen vorzeitig beendet: %1</translation>
    </message>
</context>
<context>
    <name>ThisApp</name>
    <message>
        <source>Corvane looks for a file named exactly &quot;%1&quot; (capitals count) in these folders, in this order:</source>
        <translation>Corvane sucht eine Datei mit genau dem Namen „%1“ (Großschreibung zählt) in diesen Ordnern, in dieser Reihenfolge:</translation>
    </message>
    <message>
        <source>Another running Corvane reads data that did not come from %1. Quit it and start Corvane again.</source>
        <translation>Ein anderes laufendes Corvane liest Daten, die nicht aus %1 stammen. Beenden Sie es und starten Sie Corvane neu.</translation>
    </message>
    <message>
        <source>Some data files are damaged in the archive or could not be read completely; Corvane goes on with what it could load.</source>
        <translation>Einige Datendateien sind im Archiv beschädigt oder konnten nicht vollständig gelesen werden; Corvane fährt mit dem fort, was es laden konnte.</translation>
    </message>
</context>
<context>
    <name>Tradition</name>
    <message>
        <source>No two of the witnesses share a place in the range.</source>
        <translation>Keine zwei Textzeugen haben im Bereich eine gemeinsame Stelle.</translation>
    </message>
    <message>
        <source>There is no witness %1.</source>
        <translation>Es gibt keinen Textzeugen %1.</translation>
    </message>
    <message>
        <source>At least two witnesses are needed to compare them.</source>
        <translation>Zum Vergleichen sind mindestens zwei Textzeugen nötig.</translation>
    </message>
    <message>
        <source>The range %1 to %2 holds no laisse.</source>
        <translation>Der Bereich %1 bis %2 enthält keine Laisse.</translation>
    </message>
    <message>
        <source>No witness has a laisse in the range.</source>
        <translation>Kein Textzeuge hat eine Laisse im Bereich.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>Laisse %1 of %2 was passed over: %3</source>
        <translation>Laisse %1 von %2 wurde übergangen: %3</translation>
    </message>
    <message>
        <source>%1 tree of %2 witnesses, laisses %3 to %4 of %5, %6 differences</source>
        <translation>%1-Baum von %2 Textzeugen, Laissen %3 bis %4 von %5, Unterschiede %6</translation>
    </message>
    <message>
        <source>Neighbour-joining</source>
        <translation>Neighbour-Joining</translation>
    </message>
    <message>
        <source>substantive and orthographic</source>
        <translation>substantiell und orthographisch</translation>
    </message>
    <message>
        <source>substantive</source>
        <translation>substantiell</translation>
    </message>
    <message>
        <source>Fewer than two witnesses share enough places (%1 units) to be measured.</source>
        <translation>Weniger als zwei Textzeugen haben genug gemeinsame Stellen (%1 Einheiten), um gemessen zu werden.</translation>
    </message>
    <message>
        <source>Window: laisses %1 to %2 of %3 (%4 places)</source>
        <translation>Fenster: Laissen %1 bis %2 von %3 (%4 Stellen)</translation>
    </message>
    <message>
        <source>%1 shares too few places with any other witness here.</source>
        <translation>%1 hat hier mit keinem anderen Textzeugen genug gemeinsame Stellen.</translation>
    </message>
    <message>
        <source>Nearest to %1: %2, distance %3 here, %4 over the whole range</source>
        <translation>Am nächsten zu %1: %2, Abstand %3 hier, %4 über den ganzen Bereich</translation>
    </message>
    <message>
        <source>too few shared places</source>
        <translation>zu wenige gemeinsame Stellen</translation>
    </message>
    <message>
        <source>The width must be %1 to %2 pixels.</source>
        <translation>Die Breite muss %1 bis %2 Pixel betragen.</translation>
    </message>
    <message>
        <source>The SVG could not be written.</source>
        <translation>Das SVG konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The PNG could not be written.</source>
        <translation>Das PNG konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>TraditionalEntry</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot start compressing %1</source>
        <translation>das Komprimieren von %1 kann nicht beginnen</translation>
    </message>
</context>
<context>
    <name>WitnessCheck</name>
    <message>
        <source>missing witness folder: the witness %1 has no laisses</source>
        <translation>fehlender Ordner des Textzeugen: der Textzeuge %1 hat keine Laissen</translation>
    </message>
    <message>
        <source>verse</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>laisse</source>
        <translation>Laisse</translation>
    </message>
    <message>
        <source>missing index file: the witness loads without it</source>
        <translation>fehlende Indexdatei: der Textzeuge wird ohne sie geladen</translation>
    </message>
    <message>
        <source>missing: the program says that the text of %1 is not yet available</source>
        <translation>fehlt: das Programm meldet, dass der Text von %1 noch nicht verfügbar ist</translation>
    </message>
    <message>
        <source>laisse %1 is also on line %2: this line replaces it, so the lines listed there are never shown</source>
        <translation>Laisse %1 steht auch in Zeile %2: diese Zeile ersetzt sie, sodass die dort genannten Zeilen nie angezeigt werden</translation>
    </message>
    <message>
        <source>position &quot;%1&quot; names no line of Texte.txt</source>
        <translation>Position „%1“ nennt keine Zeile von Texte.txt</translation>
    </message>
    <message>
        <source>verse %1 is also on line %2: this line replaces it</source>
        <translation>Vers %1 steht auch in Zeile %2: diese Zeile ersetzt ihn</translation>
    </message>
    <message>
        <source>laisse &quot;%1&quot; is not in LV.txt: looking up verse %2 finds nothing</source>
        <translation>Laisse „%1“ ist nicht in LV.txt: das Nachschlagen von Vers %2 findet nichts</translation>
    </message>
    <message>
        <source>reference %1</source>
        <translation>Referenz %1</translation>
    </message>
    <message>
        <source>%1 %2 is also on line %3: only this line&apos;s reference number counts for it, so the two directions of the index are not each other&apos;s inverse</source>
        <translation>%1 %2 steht auch in Zeile %3: nur die Referenznummer dieser Zeile zählt dafür, sodass die beiden Richtungen des Index nicht zueinander invers sind</translation>
    </message>
    <message>
        <source>reference %1 %2 is also on line %3: it leads only to this line&apos;s %1, so the two directions of the index are not each other&apos;s inverse</source>
        <translation>Referenz %1 %2 steht auch in Zeile %3: sie führt nur zu %1 dieser Zeile, sodass die beiden Richtungen des Index nicht zueinander invers sind</translation>
    </message>
    <message>
        <source>%1 field(s) instead of four (folio, laisse, verse, text): the display shows empty cells</source>
        <translation>%1 Feld(er) statt vier (Blatt, Laisse, Vers, Text): die Anzeige zeigt leere Zellen</translation>
    </message>
    <message>
        <source>more than four fields: the text after the fourth tab is not shown</source>
        <translation>mehr als vier Felder: der Text nach dem vierten Tabulator wird nicht angezeigt</translation>
    </message>
    <message>
        <source>verse &quot;%1&quot; is not in VL.txt: it cannot be looked up</source>
        <translation>Vers „%1“ ist nicht in VL.txt: er kann nicht nachgeschlagen werden</translation>
    </message>
    <message>
        <source>names line %1, but Texte.txt has %2 lines: that line is never shown</source>
        <translation>nennt Zeile %1, aber Texte.txt hat %2 Zeilen: diese Zeile wird nie angezeigt</translation>
    </message>
</context>
<context>
    <name>corvane-cli</name>
    <message>
        <source>%1: unexpected argument %2</source>
        <translation>%1: unerwartetes Argument %2</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %1: %n page(s)</source>
        <translation>
            <numerusform>%1 geschrieben: %n Seite</numerusform>
            <numerusform>%1 geschrieben: %n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>choose S (P, T, L, C, V7, V4, O) in the witness menu</source>
        <translation>S (P, T, L, C, V7, V4, O) im Textzeugenmenü wählen</translation>
    </message>
    <message>
        <source>choose position N of the edition menu (0 Electronic Edition, 1 Dravelle)</source>
        <translation>Position N des Ausgabenmenüs wählen (0 elektronische Ausgabe, 1 Dravelle)</translation>
    </message>
    <message>
        <source>choose position N of the Laisse/Verse menu</source>
        <translation>Position N des Laisse/Vers-Menüs wählen</translation>
    </message>
    <message>
        <source>set the search field to TEXT</source>
        <translation>das Suchfeld auf TEXT setzen</translation>
    </message>
    <message>
        <source>press OK</source>
        <translation>OK drücken</translation>
    </message>
    <message>
        <source>press the previous laisse button</source>
        <translation>die Schaltfläche „vorige Laisse“ drücken</translation>
    </message>
    <message>
        <source>press the next laisse button</source>
        <translation>die Schaltfläche „nächste Laisse“ drücken</translation>
    </message>
    <message>
        <source>go back to the place read before (looked up or opened from a list)</source>
        <translation>zur vorher gelesenen Stelle zurückgehen (nachgeschlagen oder aus einer Liste geöffnet)</translation>
    </message>
    <message>
        <source>go forward again to the place left with back</source>
        <translation>wieder vor zur mit back verlassenen Stelle gehen</translation>
    </message>
    <message>
        <source>open laisse L of witness S, verse V selected (its own numbering), as a search hit or the map opens it</source>
        <translation>Laisse L des Textzeugen S öffnen, Vers V ausgewählt (eigene Zählung), wie ein Suchtreffer oder die Karte sie öffnet</translation>
    </message>
    <message>
        <source>select row R of correspondence list L (0 to 3); R = -1 clears it</source>
        <translation>Zeile R der Entsprechungsliste L (0 bis 3) auswählen; R = -1 hebt die Auswahl auf</translation>
    </message>
    <message>
        <source>make these rows the text list&apos;s selection (none: clear it)</source>
        <translation>diese Zeilen zur Auswahl der Textliste machen (keine: Auswahl aufheben)</translation>
    </message>
    <message>
        <source>choose item N (0, 1, 2) of the copy button&apos;s menu</source>
        <translation>Eintrag N (0, 1, 2) des Menüs der Kopierschaltfläche wählen</translation>
    </message>
    <message>
        <source>set the size box&apos;s text to TEXT</source>
        <translation>den Text des Größenfelds auf TEXT setzen</translation>
    </message>
    <message>
        <source>Reads the actions of a reader from standard input, one per line, and prints the window&apos;s state as one line of JSON after each.</source>
        <translation>Liest die Aktionen eines Lesers von der Standardeingabe, eine pro Zeile, und gibt nach jeder den Zustand des Fensters als eine JSON-Zeile aus.</translation>
    </message>
    <message>
        <source>Input of the session command, one action per line:</source>
        <translation>Eingabe des Befehls session, eine Aktion pro Zeile:</translation>
    </message>
</context>
<context>
    <name>corvane::ApparatusDialog</name>
    <message>
        <source>Reference numbering</source>
        <translation>Referenzzählung</translation>
    </message>
    <message>
        <source>Positive (the lemma&apos;s witnesses too)</source>
        <translation>Positiv (auch die Textzeugen des Lemmas)</translation>
    </message>
    <message>
        <source>Negative (dissenting witnesses only)</source>
        <translation>Negativ (nur abweichende Textzeugen)</translation>
    </message>
    <message>
        <source>Export Apparatus</source>
        <translation>Apparat exportieren</translation>
    </message>
    <message>
        <source>In a second apparatus</source>
        <translation>In einem zweiten Apparat</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Weggelassen</translation>
    </message>
    <message>
        <source>LaTeX document (reledmac)</source>
        <translation>LaTeX-Dokument (reledmac)</translation>
    </message>
    <message>
        <source>LaTeX, numbered text only</source>
        <translation>LaTeX, nur nummerierter Text</translation>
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
        <translation>bis</translation>
    </message>
    <message>
        <source>Base witness:</source>
        <translation>Basistextzeuge:</translation>
    </message>
    <message>
        <source>Laisses:</source>
        <translation>Laissen:</translation>
    </message>
    <message>
        <source>Apparatus:</source>
        <translation>Apparat:</translation>
    </message>
    <message>
        <source>Orthographic variants:</source>
        <translation>Orthographische Varianten:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>The range is empty: the last laisse comes before the first.</source>
        <translation>Der Bereich ist leer: die letzte Laisse steht vor der ersten.</translation>
    </message>
</context>
<context>
    <name>corvane::CorrespondanceLB</name>
    <message>
        <source>Ms.</source>
        <translation>Hs.</translation>
    </message>
    <message>
        <source>Ed. Electronic</source>
        <translation>Elektr. Ausg.</translation>
    </message>
</context>
<context>
    <name>corvane::FacsimileDock</name>
    <message>
        <source>Facsimile</source>
        <translation>Faksimile</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Verkleinern (-)</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Vergrößern (+)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Fit the width</source>
        <translation>An die Breite anpassen</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Fit the page</source>
        <translation>An die Seite anpassen</translation>
    </message>
    <message>
        <source>Rotate by 90°</source>
        <translation>Um 90° drehen</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Look up a laisse to see its folio.</source>
        <translation>Schlagen Sie eine Laisse nach, um ihr Blatt zu sehen.</translation>
    </message>
    <message>
        <source>No laisse is shown.</source>
        <translation>Keine Laisse angezeigt.</translation>
    </message>
    <message>
        <source>%1, fol. %2</source>
        <translation>%1, fol. %2</translation>
    </message>
    <message>
        <source>Loading folio %1 of %2…</source>
        <translation>Blatt %1 von %2 wird geladen…</translation>
    </message>
    <message>
        <source>The folio before (Page Up)</source>
        <translation>Das Blatt davor (Bild auf)</translation>
    </message>
    <message>
        <source>The folio after (Page Down)</source>
        <translation>Das Blatt danach (Bild ab)</translation>
    </message>
</context>
<context>
    <name>corvane::FacsimileView</name>
    <message>
        <source>Verse %1</source>
        <translation>Vers %1</translation>
    </message>
    <message>
        <source>Verse %1: %2</source>
        <translation>Vers %1: %2</translation>
    </message>
    <message>
        <source>outlined</source>
        <translation>umrandet</translation>
    </message>
    <message>
        <source>Facsimile</source>
        <translation>Faksimile</translation>
    </message>
    <message>
        <source>Facsimile of %1</source>
        <translation>Faksimile von %1</translation>
    </message>
    <message>
        <source>Its lines are read one by one: the arrow keys mark one, Return opens its verse. + and - zoom, Ctrl and the arrow keys pan, Page Up and Page Down turn the page.</source>
        <translation>Seine Zeilen werden einzeln gelesen: Die Pfeiltasten markieren eine, Eingabe öffnet ihren Vers. + und - zoomen, Strg und die Pfeiltasten verschieben, Bild auf und Bild ab blättern um.</translation>
    </message>
</context>
<context>
    <name>corvane::FacsimilesDialog</name>
    <message>
        <source>Facsimiles</source>
        <translation>Faksimiles</translation>
    </message>
    <message>
        <source>For each witness, a folder of folio images (4r.jpg, 4r.png, 4r.tif… and an optional zones.txt) or a IIIF Presentation 3 manifest (a file or an http(s) address). A witness without a choice uses the demo facsimiles, if any.</source>
        <translation>Für jeden Textzeugen ein Ordner mit Bildern der Blätter (4r.jpg, 4r.png, 4r.tif… und eine optionale zones.txt) oder ein IIIF-Presentation-3-Manifest (eine Datei oder eine http(s)-Adresse). Ein Textzeuge ohne Auswahl verwendet die Demo-Faksimiles, falls vorhanden.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Manifest</source>
        <translation>Manifest</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Manifest of %1</source>
        <translation>Manifest von %1</translation>
    </message>
    <message>
        <source>IIIF manifests (*.json);;All files (*)</source>
        <translation>IIIF-Manifeste (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Folio images of %1</source>
        <translation>Blattbilder von %1</translation>
    </message>
    <message>
        <source>Facsimile of %1</source>
        <translation>Faksimile von %1</translation>
    </message>
    <message>
        <source>Folder or manifest of %1</source>
        <translation>Ordner oder Manifest von %1</translation>
    </message>
    <message>
        <source>Choose the folder or manifest of %1</source>
        <translation>Ordner oder Manifest von %1 wählen</translation>
    </message>
</context>
<context>
    <name>corvane::KwicTableModel</name>
    <message>
        <source>%1 %2, laisse %3</source>
        <translation>%1 %2, Laisse %3</translation>
    </message>
    <message>
        <source>, v. %1</source>
        <translation>, V. %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Davor</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Danach</translation>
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
        <translation>1. Wort davor</translation>
    </message>
    <message>
        <source>2nd word before</source>
        <translation>2. Wort davor</translation>
    </message>
    <message>
        <source>3rd word before</source>
        <translation>3. Wort davor</translation>
    </message>
    <message>
        <source>1st word after</source>
        <translation>1. Wort danach</translation>
    </message>
    <message>
        <source>2nd word after</source>
        <translation>2. Wort danach</translation>
    </message>
    <message>
        <source>3rd word after</source>
        <translation>3. Wort danach</translation>
    </message>
    <message>
        <source>Witness</source>
        <translation>Textzeuge</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Witnesses</source>
        <translation>Textzeugen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected rows (or all) as tab-separated text</source>
        <translation>Die ausgewählten Zeilen (oder alle) als tabulatorgetrennten Text kopieren</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Save the rows shown as CSV or TSV (UTF-8)</source>
        <translation>Die angezeigten Zeilen als CSV oder TSV (UTF-8) speichern</translation>
    </message>
    <message>
        <source>No occurrence in these witnesses.</source>
        <translation>Kein Vorkommen in diesen Textzeugen.</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrence(s)</source>
        <translation>
            <numerusform>%n Vorkommen</numerusform>
            <numerusform>%n Vorkommen</numerusform>
        </translation>
    </message>
    <message>
        <source>per witness: %1</source>
        <translation>pro Textzeuge: %1</translation>
    </message>
    <message>
        <source>per spelling: %1</source>
        <translation>pro Schreibung: %1</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, kommagetrennt (*.csv)</translation>
    </message>
    <message>
        <source>TSV, tab-separated (*.tsv *.txt)</source>
        <translation>TSV, tabulatorgetrennt (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>Export the concordance</source>
        <translation>Konkordanz exportieren</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>corvane::MainMenuBar</name>
    <message>
        <source>ファイル</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Synoptic View</source>
        <translation>Synoptische Ansicht</translation>
    </message>
    <message>
        <source>Export Synopsis…</source>
        <translation>Synopse exportieren…</translation>
    </message>
    <message>
        <source>Map of the Poem</source>
        <translation>Karte des Gedichts</translation>
    </message>
    <message>
        <source>Export Map…</source>
        <translation>Karte exportieren…</translation>
    </message>
    <message>
        <source>Export Apparatus…</source>
        <translation>Apparat exportieren…</translation>
    </message>
    <message>
        <source>Tradition Measured…</source>
        <translation>Überlieferung vermessen…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Druckvorschau…</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Als PDF exportieren…</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>取り消す</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>カット</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>すべてを選択</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>すべての写本を検索…</source>
        <translation>In allen Handschriften suchen…</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Add Bookmark…</source>
        <translation>Lesezeichen hinzufügen…</translation>
    </message>
    <message>
        <source>Notes Panel</source>
        <translation>Notizbereich</translation>
    </message>
    <message>
        <source>Bookmarks…</source>
        <translation>Lesezeichen…</translation>
    </message>
    <message>
        <source>Reading Lists…</source>
        <translation>Leselisten…</translation>
    </message>
    <message>
        <source>Export Notes…</source>
        <translation>Notizen exportieren…</translation>
    </message>
    <message>
        <source>Import Notes…</source>
        <translation>Notizen importieren…</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>As Designed</source>
        <translation>Wie entworfen</translation>
    </message>
    <message>
        <source>Facsimile</source>
        <translation>Faksimile</translation>
    </message>
    <message>
        <source>Facsimiles…</source>
        <translation>Faksimiles…</translation>
    </message>
</context>
<context>
    <name>corvane::MainWindow</name>
    <message>
        <source>Export Apparatus</source>
        <translation>Apparat exportieren</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Laisse</source>
        <translation>Laisse</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Vers</translation>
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
        <translation>Handschrift</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Laisse/Verse</source>
        <translation>Laisse/Vers</translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Schrift: </translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <source>Prevous Laisse</source>
        <translation>Vorige Laisse</translation>
    </message>
    <message>
        <source>Next Laisse</source>
        <translation>Nächste Laisse</translation>
    </message>
    <message>
        <source>Correspondence list %1</source>
        <translation>Entsprechungsliste %1</translation>
    </message>
    <message>
        <source>Laisses at the same place in other witnesses; a click shows one. Ctrl+C copies the selected row.</source>
        <translation>Laissen an derselben Stelle in anderen Textzeugen; ein Klick zeigt eine davon. Strg+C kopiert die ausgewählte Zeile.</translation>
    </message>
    <message>
        <source>Title of correspondence list %1</source>
        <translation>Titel der Entsprechungsliste %1</translation>
    </message>
    <message>
        <source>The correspondence table this list shows</source>
        <translation>Die Entsprechungstabelle, die diese Liste zeigt</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Export Map</source>
        <translation>Karte exportieren</translation>
    </message>
    <message>
        <source>No data set is loaded.</source>
        <translation>Kein Datenbestand geladen.</translation>
    </message>
    <message>
        <source>No data set is loaded: %1 could not be read.</source>
        <translation>Kein Datenbestand geladen: %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Corvane looks for a file named Data.zip in these folders, in this order: %1. Put an intact Data.zip in one of them and start Corvane again.</source>
        <translation>Corvane sucht eine Datei namens Data.zip in diesen Ordnern, in dieser Reihenfolge: %1. Legen Sie eine unversehrte Data.zip in einen davon und starten Sie Corvane neu.</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Lesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Bezeichnung:</translation>
    </message>
    <message>
        <source>This verse has a note (Notes panel: Ctrl+Shift+O)</source>
        <translation>Dieser Vers hat eine Notiz (Notizbereich: Strg+Umschalt+O)</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <translation>Notizen exportieren</translation>
    </message>
    <message>
        <source>JSON (*.json);;CSV (*.csv);;TEI (*.xml)</source>
        <translation>JSON (*.json);;CSV (*.csv);;TEI (*.xml)</translation>
    </message>
    <message>
        <source>Import Notes</source>
        <translation>Notizen importieren</translation>
    </message>
    <message>
        <source>Added %1, updated %2, unchanged %3.</source>
        <translation>%1 hinzugefügt, %2 aktualisiert, %3 unverändert.</translation>
    </message>
    <message>
        <source>Changed on both sides, both kept: %1</source>
        <translation>Auf beiden Seiten geändert, beide behalten: %1</translation>
    </message>
    <message>
        <source>This view shows nothing to print yet.</source>
        <translation>Diese Ansicht hat noch nichts zu drucken.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The choice of language could not be saved: %1</source>
        <translation>Die Wahl der Sprache konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The language chosen shows from the next start of Corvane.</source>
        <translation>Die gewählte Sprache erscheint beim nächsten Start von Corvane.</translation>
    </message>
    <message>
        <source>Facsimiles</source>
        <translation>Faksimiles</translation>
    </message>
    <message>
        <source>Notes exports (*.json *.csv *.xml *.tei);;JSON (*.json);;CSV (*.csv);;TEI (*.xml *.tei)</source>
        <translation>Notizexporte (*.json *.csv *.xml *.tei);;JSON (*.json);;CSV (*.csv);;TEI (*.xml *.tei)</translation>
    </message>
    <message>
        <source>Nothing was imported: there is no notes database.</source>
        <translation>Es wurde nichts importiert: Es gibt keine Notizdatenbank.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Es wurde nichts importiert: %1</translation>
    </message>
</context>
<context>
    <name>corvane::MapWindow</name>
    <message>
        <source>Corvane : map of the poem</source>
        <translation>Corvane: Karte des Gedichts</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Whole poem</source>
        <translation>Ganzes Gedicht</translation>
    </message>
    <message>
        <source>Export map…</source>
        <translation>Karte exportieren…</translation>
    </message>
    <message>
        <source>Wheel: zoom · drag: pan · hover: numbers · click: open the laisse · arrow keys: move to a laisse · Return: open it</source>
        <translation>Rad: Zoom · Ziehen: Verschieben · Darüberfahren: Nummern · Klick: Laisse öffnen · Pfeiltasten: zu einer Laisse gehen · Eingabe: sie öffnen</translation>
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
        <translation>◀ Zurück</translation>
    </message>
    <message>
        <source>Go back to the place read before</source>
        <translation>Zur vorher gelesenen Stelle zurückgehen</translation>
    </message>
    <message>
        <source>Forward ▶</source>
        <translation>Vor ▶</translation>
    </message>
    <message>
        <source>Go forward again to the place left with Back</source>
        <translation>Wieder vor zur mit „Zurück“ verlassenen Stelle gehen</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>Wo Sie sind</translation>
    </message>
    <message>
        <source>The witness, the laisse in its own and in Dravelle&apos;s numbering, and the verses the text list shows</source>
        <translation>Der Textzeuge, die Laisse in eigener und in Dravelles Zählung und die Verse, die die Textliste zeigt</translation>
    </message>
</context>
<context>
    <name>corvane::NotesDock</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Search the notes and their tags</source>
        <translation>Die Notizen und ihre Schlagwörter durchsuchen</translation>
    </message>
    <message>
        <source>The note, in Markdown: *italic*, **bold**, - lists</source>
        <translation>Die Notiz, in Markdown: *kursiv*, **fett**, - Listen</translation>
    </message>
    <message>
        <source>Tags, separated by commas</source>
        <translation>Schlagwörter, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the note (Ctrl+S)</source>
        <translation>Die Notiz speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Notes that match</source>
        <translation>Passende Notizen</translation>
    </message>
    <message>
        <source>No laisse shown</source>
        <translation>Keine Laisse angezeigt</translation>
    </message>
    <message>
        <source>Notes on %1 laisse %2</source>
        <translation>Notizen zu %1 Laisse %2</translation>
    </message>
    <message>
        <source>Search the notes</source>
        <translation>Die Notizen durchsuchen</translation>
    </message>
    <message>
        <source>The note as it reads</source>
        <translation>Die Notiz, wie sie sich liest</translation>
    </message>
    <message>
        <source>The note, in Markdown</source>
        <translation>Die Notiz, in Markdown</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
</context>
<context>
    <name>corvane::NotesResultsTree</name>
    <message>
        <source>Place</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>corvane::PlacesWindow</name>
    <message>
        <source>Bookmarks and Reading Lists</source>
        <translation>Lesezeichen und Leselisten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>New Reading List</source>
        <translation>Neue Leseliste</translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation>Name der Liste:</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Open in Order</source>
        <translation>Der Reihe nach öffnen</translation>
    </message>
    <message>
        <source>Reading Lists</source>
        <translation>Leselisten</translation>
    </message>
    <message>
        <source>&amp;New List…</source>
        <translation>&amp;Neue Liste…</translation>
    </message>
    <message>
        <source>&amp;Add Place Read</source>
        <translation>Gelesene Stelle &amp;hinzufügen</translation>
    </message>
</context>
<context>
    <name>corvane::ReadingSession</name>
    <message>
        <source>No data set is loaded</source>
        <translation>Kein Datenbestand geladen</translation>
    </message>
    <message>
        <source>No laisse shown</source>
        <translation>Keine Laisse angezeigt</translation>
    </message>
    <message>
        <source>Witness %1, laisse %2</source>
        <translation>Textzeuge %1, Laisse %2</translation>
    </message>
    <message>
        <source> (no Dravelle number)</source>
        <translation> (keine Nummer bei Dravelle)</translation>
    </message>
    <message>
        <source> (Dravelle %1)</source>
        <translation> (Dravelle %1)</translation>
    </message>
    <message>
        <source>, verse %1</source>
        <translation>, Vers %1</translation>
    </message>
    <message>
        <source>, verses %1–%2</source>
        <translation>, Verse %1–%2</translation>
    </message>
    <message>
        <source>This is the text of ms. </source>
        <translation>Dies ist der Text der Hs. </translation>
    </message>
    <message>
        <source>1: Row data.</source>
        <translation>1: Rohdaten.</translation>
    </message>
    <message>
        <source>2: Remove markings.</source>
        <translation>2: Ohne Zeichen.</translation>
    </message>
    <message>
        <source>3: Arrange for citation.</source>
        <translation>3: Zum Zitieren angeordnet.</translation>
    </message>
    <message>
        <source>You can get the laisse text from laisse of verse number.</source>
        <translation>Den Laissentext erhalten Sie über die Laissen- oder Versnummer.</translation>
    </message>
    <message>
        <source>No data set is loaded: there is nothing to read.</source>
        <translation>Kein Datenbestand geladen: es gibt nichts zu lesen.</translation>
    </message>
    <message>
        <source>名称未設定</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Verse %1 does not exist.</source>
        <translation>Vers %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>Laisse %1 does not exist.</source>
        <translation>Laisse %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>Sorry, the text of %1 is not yet available.</source>
        <translation>Der Text von %1 ist leider noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>The text of %1 cannot be read: %2</source>
        <translation>Der Text von %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Electronic Edition</source>
        <translation>Elektron. Ausgabe</translation>
    </message>
    <message>
        <source>Laisse</source>
        <translation>Laisse</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Vers</translation>
    </message>
</context>
<context>
    <name>corvane::SearchDock</name>
    <message>
        <source>Search every witness</source>
        <translation>In allen Textzeugen suchen</translation>
    </message>
    <message>
        <source>Words, &quot;a phrase&quot;, prefix*, AND, OR, NOT, NEAR(…)</source>
        <translation>Wörter, &quot;eine Wendung&quot;, Präfix*, AND, OR, NOT, NEAR(…)</translation>
    </message>
    <message>
        <source>Spelling variants</source>
        <translation>Schreibvarianten</translation>
    </message>
    <message>
        <source>Fold Old French spelling variants: u/v, i/j/y, c/k/qu, doubled consonants, final -z/-x/-s, initial h</source>
        <translation>Altfranzösische Schreibvarianten zusammenfassen: u/v, i/j/y, c/k/qu, Doppelkonsonanten, auslautendes -z/-x/-s, anlautendes h</translation>
    </message>
    <message>
        <source>Witnesses</source>
        <translation>Textzeugen</translation>
    </message>
    <message>
        <source>Indexing the witnesses… %p%</source>
        <translation>Die Textzeugen werden indexiert… %p %</translation>
    </message>
    <message>
        <source>&amp;Verses</source>
        <translation>&amp;Verse</translation>
    </message>
    <message>
        <source>&amp;Keyword in context</source>
        <translation>&amp;Keyword in Context</translation>
    </message>
    <message>
        <source>The search index could not be built.</source>
        <translation>Der Suchindex konnte nicht aufgebaut werden.</translation>
    </message>
    <message>
        <source>No data set is loaded.</source>
        <translation>Kein Datenbestand geladen.</translation>
    </message>
    <message>
        <source>The search runs as soon as the witnesses are indexed.</source>
        <translation>Die Suche beginnt, sobald die Textzeugen indexiert sind.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message numerus="yes">
        <source>%n verse(s) found so far; searching on…</source>
        <translation>
            <numerusform>%n Vers bisher gefunden; die Suche läuft weiter…</numerusform>
            <numerusform>%n Verse bisher gefunden; die Suche läuft weiter…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verse(s) found</source>
        <translation>
            <numerusform>%n Vers gefunden</numerusform>
            <numerusform>%n Verse gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>(the first %1 listed)</source>
        <translation>(die ersten %1 aufgelistet)</translation>
    </message>
    <message>
        <source>Search every witness for</source>
        <translation>In allen Textzeugen suchen nach</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Verses found</source>
        <translation>Gefundene Verse</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Search the texts of the witnesses, or your notes and their tags</source>
        <translation>Die Texte der Textzeugen durchsuchen oder Ihre Notizen und deren Schlagwörter</translation>
    </message>
    <message>
        <source>Words of your notes or tags, &quot;a phrase&quot;, prefix*, AND, OR, NOT</source>
        <translation>Wörter Ihrer Notizen oder Schlagwörter, &quot;eine Wendung&quot;, Präfix*, AND, OR, NOT</translation>
    </message>
    <message>
        <source>There is no notes database to search.</source>
        <translation>Es gibt keine Notizdatenbank zum Durchsuchen.</translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) found</source>
        <translation>
            <numerusform>%n Notiz gefunden</numerusform>
            <numerusform>%n Notizen gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>More than %n notes found (the latest changed listed)</source>
        <translation>
            <numerusform>Mehr als %n Notiz gefunden (die zuletzt geänderten aufgelistet)</numerusform>
            <numerusform>Mehr als %n Notizen gefunden (die zuletzt geänderten aufgelistet)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::SearchResultsTree</name>
    <message>
        <source>Witness</source>
        <translation>Textzeuge</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Blatt</translation>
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
        <translation>Vers</translation>
    </message>
    <message>
        <source>Ref. verse</source>
        <translation>Ref.-Vers</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message numerus="yes">
        <source>Outside the reference edition (%n verses)</source>
        <translation>
            <numerusform>Außerhalb der Referenzausgabe (%n Vers)</numerusform>
            <numerusform>Außerhalb der Referenzausgabe (%n Verse)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Laisse %1 (%n verses)</source>
        <translation>
            <numerusform>Laisse %1 (%n Vers)</numerusform>
            <numerusform>Laisse %1 (%n Verse)</numerusform>
        </translation>
    </message>
    <message>
        <source>Witness %1, laisse %2, verse %3: %4. Found: %5</source>
        <translation>Textzeuge %1, Laisse %2, Vers %3: %4. Gefunden: %5</translation>
    </message>
</context>
<context>
    <name>corvane::StartupProgressWindow</name>
    <message>
        <source>Corvane is starting</source>
        <translation>Corvane startet</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Start…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>corvane::SynopsisLegend</name>
    <message>
        <source>Legend of the marks</source>
        <translation>Legende der Zeichen</translation>
    </message>
</context>
<context>
    <name>corvane::SynopsisWindow</name>
    <message>
        <source>Synoptic View</source>
        <translation>Synoptische Ansicht</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>The witness the others are compared with</source>
        <translation>Der Textzeuge, mit dem die anderen verglichen werden</translation>
    </message>
    <message>
        <source>Witness looked up</source>
        <translation>Nachgeschlagener Textzeuge</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Zeigen:</translation>
    </message>
    <message>
        <source>Wrap verses</source>
        <translation>Verse umbrechen</translation>
    </message>
    <message>
        <source>Wrap long verses within their column, the columns sharing the window&apos;s width</source>
        <translation>Lange Verse in ihrer Spalte umbrechen; die Spalten teilen sich die Breite des Fensters</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Look up a laisse in the main window to see it in every witness.</source>
        <translation>Schlagen Sie im Hauptfenster eine Laisse nach, um sie in jedem Textzeugen zu sehen.</translation>
    </message>
    <message>
        <source>Building the synopsis of laisse %1 of %2…</source>
        <translation>Die Synopse der Laisse %1 von %2 wird erstellt…</translation>
    </message>
    <message>
        <source>Laisse %1 of %2 in every witness; compared with %3.</source>
        <translation>Laisse %1 von %2 in jedem Textzeugen; verglichen mit %3.</translation>
    </message>
    <message>
        <source>fol. %1, laisse %2, verse %3</source>
        <translation>fol. %1, Laisse %2, Vers %3</translation>
    </message>
    <message>
        <source>There is no synopsis to export.</source>
        <translation>Es gibt keine Synopse zum Exportieren.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>TEI P5 document (*.xml)</source>
        <translation>TEI-P5-Dokument (*.xml)</translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation>HTML-Seite (*.html)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Export Synopsis</source>
        <translation>Synopse exportieren</translation>
    </message>
    <message>
        <source>Page &amp;images</source>
        <translation>Seiten&amp;bilder</translation>
    </message>
    <message>
        <source>Each verse&apos;s line cut from its folio, under its text</source>
        <translation>Die Zeile jedes Verses aus seinem Blatt ausgeschnitten, unter seinem Text</translation>
    </message>
    <message>
        <source>Synopsis: one column per witness, one row per aligned verse</source>
        <translation>Synopse: eine Spalte pro Textzeuge, eine Zeile pro ausgerichtetem Vers</translation>
    </message>
    <message>
        <source>%1: no verse here</source>
        <translation>%1: kein Vers hier</translation>
    </message>
</context>
<context>
    <name>corvane::ToolWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>corvane::TraditionWindow</name>
    <message>
        <source>Corvane : the tradition measured</source>
        <translation>Corvane: die Überlieferung vermessen</translation>
    </message>
    <message>
        <source>last</source>
        <translation>letzte</translation>
    </message>
    <message>
        <source>Neighbour-joining</source>
        <translation>Neighbour-Joining</translation>
    </message>
    <message>
        <source>UPGMA</source>
        <translation>UPGMA</translation>
    </message>
    <message>
        <source>Count spelling differences</source>
        <translation>Schreibunterschiede zählen</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Show on the &amp;map</source>
        <translation>Auf der &amp;Karte zeigen</translation>
    </message>
    <message>
        <source>Laisses</source>
        <translation>Laissen</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Mindestens</translation>
    </message>
    <message>
        <source>Collating every place of the range…</source>
        <translation>Jede Stelle des Bereichs wird kollationiert…</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 and %2: %3 shared units, %4 differing in substance, %5 in spelling only; %6 units only in %1, %7 only in %2</source>
        <translation>%1 und %2: %3 gemeinsame Einheiten, %4 substantiell abweichend, %5 nur in der Schreibung; %6 Einheiten nur in %1, %7 nur in %2</translation>
    </message>
    <message>
        <source>%1 places collated.</source>
        <translation>%1 Stellen kollationiert.</translation>
    </message>
    <message>
        <source>Too few shared places for the tree: %1.</source>
        <translation>Zu wenige gemeinsame Stellen für den Baum: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n place(s) passed over.</source>
        <translation>
            <numerusform>%n Stelle übergangen.</numerusform>
            <numerusform>%n Stellen übergangen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (*.%2)</source>
        <translation>%1 (*.%2)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Give the file one of the suffixes offered.</source>
        <translation>Geben Sie der Datei eine der angebotenen Endungen.</translation>
    </message>
    <message>
        <source>First laisse</source>
        <translation>Erste Laisse</translation>
    </message>
    <message>
        <source>Last laisse</source>
        <translation>Letzte Laisse</translation>
    </message>
    <message>
        <source>Tree method</source>
        <translation>Baumverfahren</translation>
    </message>
    <message>
        <source>Window, in laisses</source>
        <translation>Fenster, in Laissen</translation>
    </message>
    <message>
        <source>At least, shared units a pair needs</source>
        <translation>Mindestens: gemeinsame Einheiten, die ein Paar braucht</translation>
    </message>
    <message>
        <source>Distances between the witnesses</source>
        <translation>Abstände zwischen den Textzeugen</translation>
    </message>
    <message>
        <source>Tree of the witnesses</source>
        <translation>Baum der Textzeugen</translation>
    </message>
</context>
<context>
    <name>corvane::TreeCanvas</name>
    <message>
        <source>Root, over %1</source>
        <translation>Wurzel, über %1</translation>
    </message>
    <message>
        <source>Witness %1, branch %2</source>
        <translation>Textzeuge %1, Ast %2</translation>
    </message>
    <message>
        <source>Group of %1, branch %2</source>
        <translation>Gruppe aus %1, Ast %2</translation>
    </message>
    <message>
        <source>Tree of the witnesses</source>
        <translation>Baum der Textzeugen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Reader and concordance for the manuscripts of an epic poem.</source>
        <translation>Leseprogramm und Konkordanz der Handschriften eines epischen Gedichts.</translation>
    </message>
    <message>
        <source>corvane takes no arguments; see corvane --help</source>
        <translation>corvane nimmt keine Argumente an; siehe corvane --help</translation>
    </message>
</context>
</TS>
