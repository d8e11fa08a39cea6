<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Apparatus</name>
    <message>
        <source>The text of laisse %1 of %2 cannot be read.</source>
        <translation>Il testo della lassa %1 di %2 non si può leggere.</translation>
    </message>
    <message>
        <source>The range of laisses is empty (from %1 to %2).</source>
        <translation>L&apos;intervallo di lasse è vuoto (da %1 a %2).</translation>
    </message>
    <message>
        <source>There is no witness %1.</source>
        <translation>Non c&apos;è alcun testimone %1.</translation>
    </message>
    <message>
        <source>%1 has no laisse numbered %2 to %3 in the reference numbering.</source>
        <translation>%1 non ha lasse numerate da %2 a %3 nella numerazione di riferimento.</translation>
    </message>
    <message>
        <source>%1 has no laisse numbered %2 to %3.</source>
        <translation>%1 non ha lasse numerate da %2 a %3.</translation>
    </message>
</context>
<context>
    <name>ApparatusExport</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>ApparatusPdf</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the PDF could not be started.</source>
        <translation>Impossibile scrivere %1: non è stato possibile iniziare il PDF.</translation>
    </message>
    <message>
        <source>Cannot write %1: no new page.</source>
        <translation>Impossibile scrivere %1: nessuna nuova pagina.</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>%1 error(s), %2 warning(s)</source>
        <translation>%1 errore/i, %2 avviso/i</translation>
    </message>
    <message>
        <source>Checks the data set and reports every inconsistency, one per line.</source>
        <translation>Controlla il corpus di dati e segnala ogni incoerenza, una per riga.</translation>
    </message>
    <message>
        <source>Reads the data set as the reader does and prints one line per finding,
FILE:LINE: severity: message, then a summary. An error is something a
reader will see as a wrong or missing result, a warning data that is
unusual but works. Exit status: 0 no error, 1 errors, 2 the data set
cannot be read at all.
</source>
        <translation>Legge il corpus di dati come il lettore e stampa una riga per ogni rilievo,
FILE:LINE: gravità: messaggio, poi un riepilogo. Un errore è ciò che un
lettore vedrà come un risultato errato o mancante, un avviso un dato
insolito ma funzionante. Stato di uscita: 0 nessun errore, 1 errori, 2 il
corpus di dati non si può leggere affatto.
</translation>
    </message>
    <message>
        <source>print one JSON object per finding</source>
        <translation>stampare un oggetto JSON per ogni rilievo</translation>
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
        <translation>Troppo grande da mostrare: %1 %2 compare in %3 righe della tavola %4, che ha %5 colonne (più di %6 gruppi di lasse).</translation>
    </message>
</context>
<context>
    <name>CorvaneCli</name>
    <message>
        <source>the base witness</source>
        <translation>il testimone base</translation>
    </message>
    <message>
        <source>siglum</source>
        <translation>sigla</translation>
    </message>
    <message>
        <source>the first laisse</source>
        <translation>la prima lassa</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>the last laisse</source>
        <translation>l&apos;ultima lassa</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>N and M are in the reference edition&apos;s numbering</source>
        <translation>N e M seguono la numerazione dell&apos;edizione di riferimento</translation>
    </message>
    <message>
        <source>a negative apparatus: only the dissenting witnesses are listed</source>
        <translation>un apparato negativo: sono elencati solo i testimoni discordanti</translation>
    </message>
    <message>
        <source>second-tier (the default) or omit: the orthographic variants</source>
        <translation>second-tier (predefinito) oppure omit: le varianti grafiche</translation>
    </message>
    <message>
        <source>tier</source>
        <translation>livello</translation>
    </message>
    <message>
        <source>tex, tex-body, tei, pdf or html</source>
        <translation>tex, tex-body, tei, pdf o html</translation>
    </message>
    <message>
        <source>format</source>
        <translation>formato</translation>
    </message>
    <message>
        <source>the file to write</source>
        <translation>il file da scrivere</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Writes the critical text of a range of laisses with its apparatus of variants.</source>
        <translation>Scrive il testo critico di un intervallo di lasse con il suo apparato delle varianti.</translation>
    </message>
    <message>
        <source>The base&apos;s verses are the critical text; every place where another witness reads otherwise is a note: other words (main apparatus), other spellings (second apparatus, or left out), verses omitted (om.), added (add.), moved (transp.), lacunae (deest), fragments beginning and ending (inc., des.). Formats: tex (a whole document for lualatex or xelatex with reledmac), tex-body (the numbered text alone), tei (TEI P5 critical apparatus), pdf, html. A range that names no laisse of the base, or an unknown base, exits with status 2 and writes nothing.
</source>
        <translation>I versi del testimone base sono il testo critico; ogni luogo in cui un altro testimone legge diversamente è una nota: altre parole (apparato principale), altre grafie (secondo apparato, o tralasciate), versi omessi (om.), aggiunti (add.), spostati (transp.), lacune (deest), inizio e fine di frammenti (inc., des.). Formati: tex (un documento completo per lualatex o xelatex con reledmac), tex-body (il solo testo numerato), tei (apparato critico TEI P5), pdf, html. Un intervallo che non nomina alcuna lassa del testimone base, o un testimone base sconosciuto, termina con stato 2 e non scrive nulla.
</translation>
    </message>
    <message>
        <source>apparatus: --from and --to must be laisse numbers (1 or more)</source>
        <translation>apparatus: --from e --to devono essere numeri di lassa (da 1 in su)</translation>
    </message>
    <message>
        <source>apparatus: the range is empty (--from %1 is after --to %2)</source>
        <translation>apparatus: l&apos;intervallo è vuoto (--from %1 viene dopo --to %2)</translation>
    </message>
    <message>
        <source>apparatus: unknown --orthographic %1 (second-tier or omit)</source>
        <translation>apparatus: --orthographic %1 sconosciuto (second-tier oppure omit)</translation>
    </message>
    <message>
        <source>apparatus: unknown format %1 (%2)</source>
        <translation>apparatus: formato %1 sconosciuto (%2)</translation>
    </message>
    <message>
        <source>apparatus: --out names no file</source>
        <translation>apparatus: --out non nomina alcun file</translation>
    </message>
    <message>
        <source>corvane-cli: no data set was loaded</source>
        <translation>corvane-cli: non è stato caricato alcun corpus di dati</translation>
    </message>
    <message>
        <source>Wrote %1: %2 laisses, %3 notes</source>
        <translation>Scritto %1: %2 lasse, %3 note</translation>
    </message>
    <message>
        <source>read the extracted data folder DIR (the folder &quot;Data&quot; itself)</source>
        <translation>leggere la cartella di dati estratta DIR (la cartella «Data» stessa)</translation>
    </message>
    <message>
        <source>extract FILE instead of the Data.zip beside the program</source>
        <translation>estrarre FILE invece del Data.zip accanto al programma</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostrare questo testo</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>mostrare la versione del programma</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando %1 sconosciuto</translation>
    </message>
    <message>
        <source>--data and --archive cannot be given together</source>
        <translation>--data e --archive non si possono indicare insieme</translation>
    </message>
    <message>
        <source>an empty path was given</source>
        <translation>è stato indicato un percorso vuoto</translation>
    </message>
    <message>
        <source>Reads Corvane&apos;s data set without a window: every command runs on the same core as the reader.</source>
        <translation>Legge il corpus di dati di Corvane senza finestra: ogni comando gira sullo stesso nucleo del lettore.</translation>
    </message>
    <message>
        <source>one of the commands below</source>
        <translation>uno dei comandi qui sotto</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>corvane-cli COMMAND --help tells more of each command.</source>
        <translation>corvane-cli COMMAND --help dice di più su ciascun comando.</translation>
    </message>
    <message>
        <source>Cannot find the archive %1.</source>
        <translation>Impossibile trovare l&apos;archivio %1.</translation>
    </message>
    <message>
        <source>one line per occurrence with its context (keyword in context)</source>
        <translation>una riga per occorrenza con il suo contesto (parola chiave nel contesto)</translation>
    </message>
    <message>
        <source>with --kwic: N words of context on either side (default 5)</source>
        <translation>con --kwic: N parole di contesto per lato (predefinito 5)</translation>
    </message>
    <message>
        <source>with --kwic: left1|left2|left3|right1|right2|right3|witness|place (default place)</source>
        <translation>con --kwic: left1|left2|left3|right1|right2|right3|witness|place (predefinito place)</translation>
    </message>
    <message>
        <source>with --kwic: print the occurrences per witness and per spelling</source>
        <translation>con --kwic: stampare le occorrenze per testimone e per grafia</translation>
    </message>
    <message>
        <source>with --kwic: json (default), csv or tsv</source>
        <translation>con --kwic: json (predefinito), csv o tsv</translation>
    </message>
    <message>
        <source>search: --%1 goes with --kwic</source>
        <translation>search: --%1 va con --kwic</translation>
    </message>
    <message>
        <source>search: unknown sort %1 (left1, left2, left3, right1, right2, right3, witness or place)</source>
        <translation>search: ordinamento %1 sconosciuto (left1, left2, left3, right1, right2, right3, witness o place)</translation>
    </message>
    <message>
        <source>search: unknown format %1 (json, csv or tsv)</source>
        <translation>search: formato %1 sconosciuto (json, csv o tsv)</translation>
    </message>
    <message>
        <source>With --kwic, each occurrence prints the verse&apos;s fields followed by &quot;left&quot; (the words before, at most N), &quot;match&quot; (the matched text, markings removed) and &quot;right&quot; (the words after). A word is a run of letters: &quot;l&apos;escu&quot; is &quot;l&quot; then &quot;escu&quot;. --sort orders by the first, second or third word before or after, by witness or by place, comparing words folded for case, diacritics and markings in code-point order. --format csv or tsv prints the same as a table (UTF-8; columns witness, folio, laisse, reference, reference_verse, verse, left, match, right). --counts prints instead the occurrences per witness and per spelling.</source>
        <translation>Con --kwic, ogni occorrenza stampa i campi del verso seguiti da «left» (le parole precedenti, al massimo N), «match» (il testo trovato, senza i segni della trascrizione) e «right» (le parole seguenti). Una parola è una sequenza di lettere: «l&apos;escu» è «l» poi «escu». --sort ordina per la prima, seconda o terza parola prima o dopo, per testimone o per luogo, confrontando le parole senza maiuscole, diacritici né segni, nell&apos;ordine dei punti di codice. --format csv o tsv stampa lo stesso come tabella (UTF-8; colonne witness, folio, laisse, reference, reference_verse, verse, left, match, right). --counts stampa invece le occorrenze per testimone e per grafia.</translation>
    </message>
    <message>
        <source>svg or png (default: from the suffix of the --out file)</source>
        <translation>svg o png (predefinito: dal suffisso del file --out)</translation>
    </message>
    <message>
        <source>width in pixels</source>
        <translation>larghezza in pixel</translation>
    </message>
    <message>
        <source>Writes the map of the poem (every witness against the places of the poem) as SVG or PNG.</source>
        <translation>Scrive la mappa del poema (ogni testimone rispetto ai luoghi del poema) in SVG o PNG.</translation>
    </message>
    <message>
        <source>One band per witness of the correspondence tables: its laisses at their places (gaps are lacunae) above the same laisses in its own order; crossing links mark transpositions. The SVG has a &lt;title&gt; for each band. Widths: %1 to %2 pixels.
</source>
        <translation>Una banda per testimone delle tavole di corrispondenza: le sue lasse al loro posto (i vuoti sono lacune) sopra le stesse lasse nel suo ordine proprio; i collegamenti che si incrociano indicano trasposizioni. L&apos;SVG ha un &lt;title&gt; per ogni banda. Larghezze: da %1 a %2 pixel.
</translation>
    </message>
    <message>
        <source>map: --out FILE is required</source>
        <translation>map: --out FILE è obbligatorio</translation>
    </message>
    <message>
        <source>map: unknown format %1 (svg or png)</source>
        <translation>map: formato %1 sconosciuto (svg o png)</translation>
    </message>
    <message>
        <source>map: give --format svg|png, or an --out file ending in .svg or .png</source>
        <translation>map: indicare --format svg|png, o un file --out che termini in .svg o .png</translation>
    </message>
    <message>
        <source>map: --width must be a whole number from %1 to %2</source>
        <translation>map: --width deve essere un numero intero da %1 a %2</translation>
    </message>
    <message>
        <source>map: no data set is loaded</source>
        <translation>map: nessun corpus di dati caricato</translation>
    </message>
    <message>
        <source>Wrote %1: %2 witnesses over %3 places, %4 × %5 pixels</source>
        <translation>Scritto %1: %2 testimoni su %3 luoghi, %4 × %5 pixel</translation>
    </message>
    <message>
        <source>map: %1</source>
        <translation>map: %1</translation>
    </message>
    <message>
        <source>there is no witness %1</source>
        <translation>non c&apos;è alcun testimone %1</translation>
    </message>
    <message>
        <source>%1 has no laisse %2</source>
        <translation>%1 non ha la lassa %2</translation>
    </message>
    <message>
        <source>%1 has no verse %2</source>
        <translation>%1 non ha il verso %2</translation>
    </message>
    <message>
        <source>Adds, lists, searches, exports and imports the scholar&apos;s notes.</source>
        <translation>Aggiunge, elenca, cerca, esporta e importa le note dello studioso.</translation>
    </message>
    <message>
        <source>use the notes database FILE</source>
        <translation>usare la base di note FILE</translation>
    </message>
    <message>
        <source>the witness S</source>
        <translation>il testimone S</translation>
    </message>
    <message>
        <source>verse N (own numbering)</source>
        <translation>verso N (numerazione propria)</translation>
    </message>
    <message>
        <source>the last verse M of a range</source>
        <translation>l&apos;ultimo verso M di un intervallo</translation>
    </message>
    <message>
        <source>laisse N of the witness (own numbering)</source>
        <translation>lassa N del testimone (numerazione propria)</translation>
    </message>
    <message>
        <source>laisse N of the reference numbering</source>
        <translation>lassa N della numerazione di riferimento</translation>
    </message>
    <message>
        <source>a tag (may be repeated)</source>
        <translation>un&apos;etichetta (ripetibile)</translation>
    </message>
    <message>
        <source>one JSON object per note and line</source>
        <translation>un oggetto JSON per nota e per riga</translation>
    </message>
    <message>
        <source>export format: json, csv or tei</source>
        <translation>formato di esportazione: json, csv o tei</translation>
    </message>
    <message>
        <source>the file to export to</source>
        <translation>il file verso cui esportare</translation>
    </message>
    <message>
        <source>notes: an action is needed: %1</source>
        <translation>notes: serve un&apos;azione: %1</translation>
    </message>
    <message>
        <source>notes %1: %2 argument(s) expected</source>
        <translation>notes %1: attesi %2 argomento/i</translation>
    </message>
    <message>
        <source>notes: --notes needs a file</source>
        <translation>notes: --notes richiede un file</translation>
    </message>
    <message>
        <source>notes add: give one of --verse, --laisse and --reference</source>
        <translation>notes add: indicare una tra --verse, --laisse e --reference</translation>
    </message>
    <message>
        <source>notes add: --%1 needs a number from 1</source>
        <translation>notes add: --%1 richiede un numero da 1 in su</translation>
    </message>
    <message>
        <source>notes add: --witness is needed</source>
        <translation>notes add: serve --witness</translation>
    </message>
    <message>
        <source>notes add: --to goes with --verse</source>
        <translation>notes add: --to va con --verse</translation>
    </message>
    <message>
        <source>notes add: %1</source>
        <translation>notes add: %1</translation>
    </message>
    <message>
        <source>notes export: --format json, csv or tei is needed</source>
        <translation>notes export: serve --format json, csv o tei</translation>
    </message>
    <message>
        <source>notes export: --out FILE is needed</source>
        <translation>notes export: serve --out FILE</translation>
    </message>
    <message>
        <source>%1 (nothing was imported)</source>
        <translation>%1 (non è stato importato nulla)</translation>
    </message>
    <message>
        <source>added %1, updated %2, unchanged %3, conflicts %4</source>
        <translation>aggiunte %1, aggiornate %2, invariate %3, conflitti %4</translation>
    </message>
    <message>
        <source>conflict: %1 %2 changed on both sides; the imported version is %3</source>
        <translation>conflitto: %1 %2 modificato da entrambe le parti; la versione importata è %3</translation>
    </message>
    <message>
        <source>the PDF file to write</source>
        <translation>il file PDF da scrivere</translation>
    </message>
    <message>
        <source>laisse, synopsis: the witness; concordance: search only it (repeatable)</source>
        <translation>laisse, synopsis: il testimone; concordance: cercare solo in esso (ripetibile)</translation>
    </message>
    <message>
        <source>the laisse</source>
        <translation>la lassa</translation>
    </message>
    <message>
        <source>the laisse of this verse</source>
        <translation>la lassa di questo verso</translation>
    </message>
    <message>
        <source>N is in the reference edition&apos;s numbering, not the witness&apos;s own</source>
        <translation>N segue la numerazione dell&apos;edizione di riferimento, non quella del testimone</translation>
    </message>
    <message>
        <source>concordance: fold Old French spelling variants</source>
        <translation>concordance: unificare le varianti grafiche dell&apos;antico francese</translation>
    </message>
    <message>
        <source>concordance: N words of context (default 5)</source>
        <translation>concordance: N parole di contesto (predefinito 5)</translation>
    </message>
    <message>
        <source>concordance: left1|left2|left3|right1|right2|right3|witness|place</source>
        <translation>concordance: left1|left2|left3|right1|right2|right3|witness|place</translation>
    </message>
    <message>
        <source>print: unexpected argument %1</source>
        <translation>print: argomento inatteso %1</translation>
    </message>
    <message>
        <source>print %1: give one --witness</source>
        <translation>print %1: indicare un solo --witness</translation>
    </message>
    <message>
        <source>print concordance: a QUERY is needed</source>
        <translation>print concordance: serve una QUERY</translation>
    </message>
    <message>
        <source>print: unknown sort %1</source>
        <translation>print: ordinamento %1 sconosciuto</translation>
    </message>
    <message>
        <source>print laisse: witness %1 cannot be read</source>
        <translation>print laisse: il testimone %1 non si può leggere</translation>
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
        <translation>print concordance: non è stato possibile costruire l&apos;indice di ricerca</translation>
    </message>
    <message>
        <source>print concordance: %1</source>
        <translation>print concordance: %1</translation>
    </message>
    <message>
        <source>Writes the printed pages of a laisse, a synopsis, a concordance or the map as PDF.</source>
        <translation>Scrive in PDF le pagine stampate di una lassa, di una sinossi, di una concordanza o della mappa.</translation>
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
Le pagine sono quelle che stampa File &gt; Stampa…: un&apos;intestazione che nomina la vista, il testimone, il luogo e la data, e i numeri di pagina «n / N». Il file viene scritto per intero o per nulla; un luogo che non esiste è segnalato con stato di uscita 1.</translation>
    </message>
    <message>
        <source>laisse, synopsis, concordance or map</source>
        <translation>laisse, synopsis, concordance o map</translation>
    </message>
    <message>
        <source>concordance: what to find</source>
        <translation>concordance: che cosa cercare</translation>
    </message>
    <message>
        <source>print: name the view to print: %1</source>
        <translation>print: nominare la vista da stampare: %1</translation>
    </message>
    <message>
        <source>print: --out FILE.pdf is required</source>
        <translation>print: --out FILE.pdf è obbligatorio</translation>
    </message>
    <message>
        <source>print: no data set is loaded</source>
        <translation>print: nessun corpus di dati caricato</translation>
    </message>
    <message>
        <source>Finds a word or phrase in every witness, ignoring accents, case and markings; prints one line of JSON per verse found.</source>
        <translation>Trova una parola o una frase in ogni testimone, senza badare ad accenti, maiuscole e segni; stampa una riga JSON per ogni verso trovato.</translation>
    </message>
    <message>
        <source>QUERY is a full-text query: words, &quot;phrases&quot;, prefix*, AND, OR, NOT, NEAR(a b, 5). Accents, letter case and the editorial markings of the transcription never count.
Each verse found prints {&quot;witness&quot;, &quot;folio&quot;, &quot;laisse&quot;, &quot;reference&quot;, &quot;verse&quot;, &quot;text&quot;, &quot;spans&quot;}: text is the verse as Texte.txt has it, markings included, and spans lists [start, length] of each matched word in it, counted in UTF-16 code units.
Verses come by reference laisse, then witness (P, T, L, C, V7, V4, O), then verse. Exit status 0 with or without verses found; a query that cannot be read prints {&quot;error&quot;: ...} and exits with 2.
</source>
        <translation>QUERY è una ricerca a testo pieno: parole, &quot;frasi&quot;, prefisso*, AND, OR, NOT, NEAR(a b, 5). Accenti, maiuscole e segni editoriali della trascrizione non contano mai.
Ogni verso trovato stampa {&quot;witness&quot;, &quot;folio&quot;, &quot;laisse&quot;, &quot;reference&quot;, &quot;verse&quot;, &quot;text&quot;, &quot;spans&quot;}: text è il verso come lo riporta Texte.txt, segni compresi, e spans elenca [inizio, lunghezza] di ogni parola trovata, contati in unità di codice UTF-16.
I versi vengono per lassa di riferimento, poi per testimone (P, T, L, C, V7, V4, O), poi per verso. Stato di uscita 0 con o senza versi trovati; una ricerca illeggibile stampa {&quot;error&quot;: ...} ed esce con 2.
</translation>
    </message>
    <message>
        <source>search only witness S (may be repeated)</source>
        <translation>cercare solo nel testimone S (ripetibile)</translation>
    </message>
    <message>
        <source>fold Old French spelling variants (u/v, i/j/y, c/k/qu, doubled consonants, final -z/-s...)</source>
        <translation>unificare le varianti grafiche dell&apos;antico francese (u/v, i/j/y, c/k/qu, consonanti doppie, -z/-s finali...)</translation>
    </message>
    <message>
        <source>what to find</source>
        <translation>che cosa cercare</translation>
    </message>
    <message>
        <source>search: a QUERY is needed</source>
        <translation>search: serve una QUERY</translation>
    </message>
    <message>
        <source>No data set was loaded.</source>
        <translation>Non è stato caricato alcun corpus di dati.</translation>
    </message>
    <message>
        <source>The search index could not be built.</source>
        <translation>Non è stato possibile costruire l&apos;indice di ricerca.</translation>
    </message>
    <message>
        <source>the witness looked up</source>
        <translation>il testimone consultato</translation>
    </message>
    <message>
        <source>the laisse looked up</source>
        <translation>la lassa consultata</translation>
    </message>
    <message>
        <source>json (the default), tei or html</source>
        <translation>json (predefinito), tei o html</translation>
    </message>
    <message>
        <source>Shows one place of the poem in every witness, verses aligned, variants marked.</source>
        <translation>Mostra un luogo del poema in ogni testimone, versi allineati, varianti marcate.</translation>
    </message>
    <message>
        <source>The witnesses&apos; laisses at the place are found through the correspondence tables, also through a witness two tables share. Variants are marked against the witness looked up. A place that does not exist is reported on the error stream with exit status 1.

</source>
        <translation>Le lasse dei testimoni nel luogo si trovano tramite le tavole di corrispondenza, anche tramite un testimone comune a due tavole. Le varianti sono marcate rispetto al testimone consultato. Un luogo che non esiste è segnalato sul flusso d&apos;errore con stato di uscita 1.

</translation>
    </message>
    <message>
        <source>synopsis: unknown format %1 (json, tei or html)</source>
        <translation>synopsis: formato %1 sconosciuto (json, tei o html)</translation>
    </message>
    <message>
        <source>first reference laisse (default: the first)</source>
        <translation>prima lassa di riferimento (predefinita: la prima)</translation>
    </message>
    <message>
        <source>last reference laisse (default: the last)</source>
        <translation>ultima lassa di riferimento (predefinita: l&apos;ultima)</translation>
    </message>
    <message>
        <source>a witness to compare (repeat; default: all)</source>
        <translation>un testimone da confrontare (ripetibile; predefinito: tutti)</translation>
    </message>
    <message>
        <source>count differences of spelling too</source>
        <translation>contare anche le differenze grafiche</translation>
    </message>
    <message>
        <source>nj (the default) or upgma</source>
        <translation>nj (predefinito) o upgma</translation>
    </message>
    <message>
        <source>laisses in the sliding window (default 20)</source>
        <translation>lasse nella finestra scorrevole (predefinito 20)</translation>
    </message>
    <message>
        <source>fewer shared units: too few shared places (default 10)</source>
        <translation>meno unità comuni: troppo pochi luoghi comuni (predefinito 10)</translation>
    </message>
    <message>
        <source>json, phylip, nexus, newick, dot, csv, svg or png</source>
        <translation>json, phylip, nexus, newick, dot, csv, svg o png</translation>
    </message>
    <message>
        <source>the file to write (default: standard output)</source>
        <translation>il file da scrivere (predefinito: l&apos;uscita standard)</translation>
    </message>
    <message>
        <source>Measures agreement and distance between witnesses over a range, their tree, and the nearest witness along the poem.</source>
        <translation>Misura l&apos;accordo e la distanza tra testimoni su un intervallo, il loro albero, e il testimone più vicino lungo il poema.</translation>
    </message>
    <message>
        <source>Every reference laisse of the range is collated as the synopsis collates it; a variation unit is an aligned verse. Distance = differing units / units both witnesses have; lacunae and missing verses are counted apart, never as differences. A pair sharing fewer than --min-shared units has no distance; the tree and the PHYLIP and NEXUS matrices leave out the witnesses lacking one. Exit status 2 for bad input.
</source>
        <translation>Ogni lassa di riferimento dell&apos;intervallo è collazionata come la collaziona la sinossi; un&apos;unità di variazione è un verso allineato. Distanza = unità divergenti / unità presenti in entrambi i testimoni; lacune e versi mancanti sono contati a parte, mai come differenze. Una coppia che condivide meno di --min-shared unità non ha distanza; l&apos;albero e le matrici PHYLIP e NEXUS escludono i testimoni a cui ne manca una. Stato di uscita 2 per un input errato.
</translation>
    </message>
    <message>
        <source>tradition: --from must be a laisse number from 1</source>
        <translation>tradition: --from deve essere un numero di lassa da 1 in su</translation>
    </message>
    <message>
        <source>tradition: --to must be a laisse number from 1</source>
        <translation>tradition: --to deve essere un numero di lassa da 1 in su</translation>
    </message>
    <message>
        <source>tradition: unknown method %1 (nj or upgma)</source>
        <translation>tradition: metodo %1 sconosciuto (nj o upgma)</translation>
    </message>
    <message>
        <source>tradition: --window must be a number of laisses from 1</source>
        <translation>tradition: --window deve essere un numero di lasse da 1 in su</translation>
    </message>
    <message>
        <source>tradition: --min-shared must be a number from 1</source>
        <translation>tradition: --min-shared deve essere un numero da 1 in su</translation>
    </message>
    <message>
        <source>tradition: --format is required (json, phylip, nexus, newick, dot, csv, svg or png)</source>
        <translation>tradition: --format è obbligatorio (json, phylip, nexus, newick, dot, csv, svg o png)</translation>
    </message>
    <message>
        <source>tradition: unknown format %1</source>
        <translation>tradition: formato %1 sconosciuto</translation>
    </message>
    <message>
        <source>tradition: --out FILE is required for svg and png</source>
        <translation>tradition: --out FILE è obbligatorio per svg e png</translation>
    </message>
    <message>
        <source>no data set is loaded</source>
        <translation>nessun corpus di dati caricato</translation>
    </message>
    <message>
        <source>fewer than two witnesses share enough places (%1 units) to be measured; lower --min-shared or widen the range</source>
        <translation>meno di due testimoni condividono abbastanza luoghi (%1 unità) per essere misurati; abbassare --min-shared o allargare l&apos;intervallo</translation>
    </message>
    <message>
        <source>corvane-cli: tradition: left out of the tree (too few shared places): %1</source>
        <translation>corvane-cli: tradition: esclusi dall&apos;albero (troppo pochi luoghi comuni): %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>the witness</source>
        <translation>il testimone</translation>
    </message>
    <message>
        <source>a laisse (own numbering)</source>
        <translation>una lassa (numerazione propria)</translation>
    </message>
    <message>
        <source>a verse (own numbering)</source>
        <translation>un verso (numerazione propria)</translation>
    </message>
    <message>
        <source>a folder of folio images</source>
        <translation>una cartella di immagini delle carte</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>a IIIF Presentation 3 manifest</source>
        <translation>un manifesto IIIF Presentation 3</translation>
    </message>
    <message>
        <source>FILE-OR-URL</source>
        <translation>FILE-OR-URL</translation>
    </message>
    <message>
        <source>the PNG file to write</source>
        <translation>il file PNG da scrivere</translation>
    </message>
    <message>
        <source>list folio, image and zones as JSON</source>
        <translation>elencare carta, immagine e zone in JSON</translation>
    </message>
    <message>
        <source>Cuts a verse&apos;s or laisse&apos;s lines from the witness&apos;s folio image, or lists them.</source>
        <translation>Ritaglia le righe di un verso o di una lassa dall&apos;immagine della carta del testimone, o le elenca.</translation>
    </message>
    <message>
        <source>--out FILE.png writes the lines&apos; zones stacked (the folio whole when it has none); --json prints {&quot;witness&quot;, &quot;laisse&quot;, &quot;verses&quot;, &quot;folios&quot;: [{&quot;folio&quot;, &quot;image&quot;, &quot;width&quot;, &quot;height&quot;, &quot;zones&quot;: [{&quot;verse&quot;, &quot;x&quot;, &quot;y&quot;, &quot;width&quot;, &quot;height&quot;}]}]}. --images and --manifest may be repeated: the first source holding the folio is used. Without them, the facsimiles chosen in the window, else the demo ones beside Data.zip.
</source>
        <translation>--out FILE.png scrive le zone delle righe impilate (la carta intera quando non ne ha); --json stampa {&quot;witness&quot;, &quot;laisse&quot;, &quot;verses&quot;, &quot;folios&quot;: [{&quot;folio&quot;, &quot;image&quot;, &quot;width&quot;, &quot;height&quot;, &quot;zones&quot;: [{&quot;verse&quot;, &quot;x&quot;, &quot;y&quot;, &quot;width&quot;, &quot;height&quot;}]}]}. --images e --manifest si possono ripetere: si usa la prima fonte che contiene la carta. Senza di essi, i facsimili scelti nella finestra, altrimenti quelli dimostrativi accanto a Data.zip.
</translation>
    </message>
    <message>
        <source>facsimile: give either --out FILE.png or --json</source>
        <translation>facsimile: indicare --out FILE.png oppure --json</translation>
    </message>
    <message>
        <source>facsimile: --out writes a PNG file (FILE.png)</source>
        <translation>facsimile: --out scrive un file PNG (FILE.png)</translation>
    </message>
    <message>
        <source>no data set was loaded</source>
        <translation>non è stato caricato alcun corpus di dati</translation>
    </message>
    <message>
        <source>verse %1 is not in the text of %2</source>
        <translation>il verso %1 non è nel testo di %2</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Wrote %1: %2 × %3 pixels, folio %4 of %5</source>
        <translation>Scritto %1: %2 × %3 pixel, carta %4 di %5</translation>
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
        <translation>Azioni:
  add --witness S --verse N [--to M] [--tag T]... TEXT  stampa l&apos;identificativo della nuova nota
  add --witness S --laisse N TEXT, add --reference N TEXT  una nota su una lassa
  list [--witness S] [--json]      una nota per riga (--json: un oggetto per riga)
  remove ID
  search QUERY [--json]          ricerca a testo pieno nelle note e nelle loro etichette
  export --format json|csv|tei --out FILE
  import FILE                      unisce un&apos;esportazione (JSON, CSV o TEI, riconosciuta dal
                                   contenuto o dal nome) secondo gli identificativi delle note
La base di dati è quella dell&apos;utente (come la usa la finestra), a meno che --notes non nomini un altro file. `add` legge il corpus di dati per verificare il luogo e conservare un hash del suo testo, mai il testo. Vedere docs/notes.md per i formati.
</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A command&apos;s message: the command&apos;s name, then the message</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 è obbligatorio</translation>
    </message>
    <message>
        <source>give either --laisse or --verse</source>
        <translation>indicare --laisse oppure --verse</translation>
    </message>
    <message>
        <source>no witness %1 (witnesses: %2)</source>
        <translation>nessun testimone %1 (testimoni: %2)</translation>
    </message>
    <message>
        <source>--context must be a whole number from 0 to %1</source>
        <translation>--context deve essere un numero intero da 0 a %1</translation>
    </message>
</context>
<context>
    <name>DataPacker</name>
    <message>
        <source>cannot add %1: %2</source>
        <translation>impossibile aggiungere %1: %2</translation>
    </message>
    <message>
        <source>cannot set up %1: %2</source>
        <translation>impossibile predisporre %1: %2</translation>
    </message>
    <message>
        <source>the archive password is empty</source>
        <translation>la password dell&apos;archivio è vuota</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>the archive %1 would lie inside the folder it packs</source>
        <translation>l&apos;archivio %1 si troverebbe dentro la cartella che impacchetta</translation>
    </message>
    <message>
        <source>%1 is a folder or a link: the archive is written only as a plain file</source>
        <translation>%1 è una cartella o un collegamento: l&apos;archivio viene scritto solo come file normale</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>DataSetCheck</name>
    <message>
        <source>not a table (its name does not end in .txt): ignored</source>
        <translation>non è una tavola (il suo nome non termina in .txt): ignorato</translation>
    </message>
    <message>
        <source>the window has four correspondence lists: this table is never shown</source>
        <translation>la finestra ha quattro liste di corrispondenza: questa tavola non viene mai mostrata</translation>
    </message>
    <message>
        <source>not a witness of the registry (%1): ignored</source>
        <translation>non è un testimone del registro (%1): ignorato</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 holds neither Manuscripts nor Correspondances: it is not a data folder</source>
        <translation>%1 non contiene né Manuscripts né Correspondances: non è una cartella di dati</translation>
    </message>
    <message>
        <source>missing folder: no witness has any laisse</source>
        <translation>cartella mancante: nessun testimone ha lasse</translation>
    </message>
    <message>
        <source>missing folder: the correspondence lists stay empty</source>
        <translation>cartella mancante: le liste di corrispondenza restano vuote</translation>
    </message>
    <message>
        <source>cannot find the archive %1</source>
        <translation>impossibile trovare l&apos;archivio %1</translation>
    </message>
    <message>
        <source>cannot create a temporary folder: %1</source>
        <translation>impossibile creare una cartella temporanea: %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>interrotto da un segnale</translation>
    </message>
    <message>
        <source>the archive %1 gave no file below Data (a wrong password, or not a data archive)</source>
        <translation>l&apos;archivio %1 non ha dato alcun file sotto Data (password errata, o non è un archivio di dati)</translation>
    </message>
</context>
<context>
    <name>ExtractionReport</name>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 non si può leggere.</translation>
    </message>
    <message>
        <source>%1 is not a ZIP archive.</source>
        <translation>%1 non è un archivio ZIP.</translation>
    </message>
    <message>
        <source>%1 is truncated: its end is missing.</source>
        <translation>%1 è troncato: ne manca la fine.</translation>
    </message>
    <message>
        <source>%1 is damaged: its table of contents is inconsistent.</source>
        <translation>%1 è danneggiato: il suo indice è incoerente.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: the password is wrong for the files in it.</source>
        <translation>%1 non si può aprire: la password non è quella dei suoi file.</translation>
    </message>
    <message>
        <source>refused name, not extracted (%1)</source>
        <translation>nome rifiutato, non estratto (%1)</translation>
    </message>
    <message>
        <source>cannot be opened in the archive, not used (%1)</source>
        <translation>non si può aprire nell&apos;archivio, non usato (%1)</translation>
    </message>
    <message>
        <source>damaged in the archive, not used (%1)</source>
        <translation>danneggiato nell&apos;archivio, non usato (%1)</translation>
    </message>
    <message>
        <source>outside the folder %1, not extracted</source>
        <translation>fuori dalla cartella %1, non estratto</translation>
    </message>
</context>
<context>
    <name>Facsimile</name>
    <message>
        <source>%1 line %2: siglum, folder or manifest, and location expected, apart by tabs</source>
        <translation>%1 riga %2: attesi sigla, folder o manifest e posizione, separati da tabulazioni</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is neither folder nor manifest</source>
        <translation>%1 riga %2: «%3» non è né folder né manifest</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB</source>
        <translation>%1 supera i %2 KB</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>no images for %1</source>
        <translation>nessuna immagine per %1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 supera i %2 MB</translation>
    </message>
    <message>
        <source>the facsimile folder %1 of %2 does not exist</source>
        <translation>la cartella dei facsimili %1 di %2 non esiste</translation>
    </message>
    <message>
        <source>%1: another image of folio %2 comes first</source>
        <translation>%1: un&apos;altra immagine della carta %2 viene prima</translation>
    </message>
    <message>
        <source>zones.txt: no image for folio %1 of %2 in %3</source>
        <translation>zones.txt: nessuna immagine per la carta %1 di %2 in %3</translation>
    </message>
    <message>
        <source>no image for folio %1 of %2</source>
        <translation>nessuna immagine per la carta %1 di %2</translation>
    </message>
    <message>
        <source>the region lies outside folio %1 of %2</source>
        <translation>la regione cade fuori dalla carta %1 di %2</translation>
    </message>
    <message>
        <source>%1: more than %2 tiles for folio %3; not fetched</source>
        <translation>%1: più di %2 tasselli per la carta %3; non scaricato</translation>
    </message>
    <message>
        <source>folio %1 of %2 would be %3 x %4 pixels, more than the limit of %5 MB</source>
        <translation>la carta %1 di %2 sarebbe di %3 x %4 pixel, oltre il limite di %5 MB</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>%1: only http and https addresses are fetched</source>
        <translation>%1: si scaricano solo indirizzi http e https</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB; not fetched</source>
        <translation>%1: più di %2 MB; non scaricato</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: annullato</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1: nessuna risposta entro %2 s</translation>
    </message>
    <message>
        <source>%1: refused a redirect to %2 (only http and https are followed)</source>
        <translation>%1: reindirizzamento a %2 rifiutato (si seguono solo http e https)</translation>
    </message>
    <message>
        <source>%1: more than %2 redirects</source>
        <translation>%1: più di %2 reindirizzamenti</translation>
    </message>
    <message>
        <source>%1: the server answered %2 %3</source>
        <translation>%1: il server ha risposto %2 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: expected %2, the server sent %3</source>
        <translation>%1: si attendeva %2, il server ha inviato %3</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>un&apos;immagine</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>no content type</source>
        <translation>nessun tipo di contenuto</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: id: the image service has no address</source>
        <translation>%1: id: il servizio d&apos;immagini non ha indirizzo</translation>
    </message>
    <message>
        <source>%1: profile: not a IIIF Image API level (level0, level1 or level2)</source>
        <translation>%1: profile: non è un livello della IIIF Image API (level0, level1 o level2)</translation>
    </message>
    <message>
        <source>%1: width: the image has no usable width and height</source>
        <translation>%1: width: l&apos;immagine non ha larghezza e altezza utilizzabili</translation>
    </message>
    <message>
        <source>%1: tiles: tiles of fewer than %2 pixels a side are not fetched</source>
        <translation>%1: tiles: i tasselli con meno di %2 pixel di lato non si scaricano</translation>
    </message>
    <message>
        <source>%1: a level 0 image service must list its tiles or sizes</source>
        <translation>%1: un servizio d&apos;immagini di livello 0 deve elencare i suoi tasselli o le sue dimensioni</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>no http(s) image address</source>
        <translation>nessun indirizzo d&apos;immagine http(s)</translation>
    </message>
    <message>
        <source>not a list of annotation pages</source>
        <translation>non è un elenco di pagine di annotazioni</translation>
    </message>
    <message>
        <source>annotation page %1 is not embedded; it is not fetched</source>
        <translation>la pagina di annotazioni %1 non è incorporata; non viene scaricata</translation>
    </message>
    <message>
        <source>the target is not a region (#xywh=x,y,w,h) of a canvas</source>
        <translation>la destinazione non è una regione (#xywh=x,y,w,h) di un canvas</translation>
    </message>
    <message>
        <source>the target %1 is another canvas</source>
        <translation>la destinazione %1 è un altro canvas</translation>
    </message>
    <message>
        <source>no TextualBody names the verse</source>
        <translation>nessun TextualBody nomina il verso</translation>
    </message>
    <message>
        <source>not a Canvas</source>
        <translation>non è un Canvas</translation>
    </message>
    <message>
        <source>no folio name</source>
        <translation>nessun nome di carta</translation>
    </message>
    <message>
        <source>the canvas has no usable width and height</source>
        <translation>il canvas non ha larghezza e altezza utilizzabili</translation>
    </message>
    <message>
        <source>the canvas gives no image of folio %1</source>
        <translation>il canvas non fornisce alcuna immagine della carta %1</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation>%1: più di %2 MB</translation>
    </message>
    <message>
        <source>%1: a IIIF Presentation 2 manifest (sc:Manifest); Corvane reads Presentation 3</source>
        <translation>%1: un manifesto IIIF Presentation 2 (sc:Manifest); Corvane legge Presentation 3</translation>
    </message>
    <message>
        <source>%1: not a IIIF manifest (the top object&apos;s type is not &quot;Manifest&quot;)</source>
        <translation>%1: non è un manifesto IIIF (il tipo dell&apos;oggetto principale non è «Manifest»)</translation>
    </message>
    <message>
        <source>%1: items: a Presentation 3 manifest lists its canvases in &quot;items&quot;</source>
        <translation>%1: items: un manifesto Presentation 3 elenca i suoi canvas in «items»</translation>
    </message>
    <message>
        <source>%1 is not an image that can be read (%2)</source>
        <translation>%1 non è un&apos;immagine leggibile (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, more than the limit of %4 MB decoded; not loaded</source>
        <translation>%1 è di %2 x %3 pixel, oltre il limite di %4 MB una volta decodificato; non caricato</translation>
    </message>
    <message>
        <source>%1 could not be decoded: %2</source>
        <translation>non è stato possibile decodificare %1: %2</translation>
    </message>
    <message>
        <source>%1 is cut short (%2 bytes): the image is incomplete</source>
        <translation>%1 è troncato (%2 byte): l&apos;immagine è incompleta</translation>
    </message>
    <message>
        <source>there is no witness %1</source>
        <translation>non c&apos;è alcun testimone %1</translation>
    </message>
    <message>
        <source>verse %1 of %2 does not exist</source>
        <translation>il verso %1 di %2 non esiste</translation>
    </message>
    <message>
        <source>laisse %1 of %2 does not exist</source>
        <translation>la lassa %1 di %2 non esiste</translation>
    </message>
    <message>
        <source>the text of %1 is not available</source>
        <translation>il testo di %1 non è disponibile</translation>
    </message>
    <message>
        <source>the text of %1 cannot be read</source>
        <translation>il testo di %1 non si può leggere</translation>
    </message>
    <message>
        <source>%1 line %2: not text (a control character or bytes that are not UTF-8)</source>
        <translation>%1 riga %2: non è testo (un carattere di controllo o byte che non sono UTF-8)</translation>
    </message>
    <message>
        <source>%1 line %2: three fields expected (folio, verse, x,y,width,height), found %3</source>
        <translation>%1 riga %2: attesi tre campi (carta, verso, x,y,larghezza,altezza), trovati %3</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not x,y,width,height in whole pixels</source>
        <translation>%1 riga %2: «%3» non è x,y,larghezza,altezza in pixel interi</translation>
    </message>
    <message>
        <source>no images</source>
        <translation>nessuna immagine</translation>
    </message>
    <message>
        <source>no zone for verse %1</source>
        <translation>nessuna zona per il verso %1</translation>
    </message>
</context>
<context>
    <name>IndexRecords</name>
    <message>
        <source>blank line (skipped)</source>
        <translation>riga vuota (saltata)</translation>
    </message>
    <message>
        <source>no tab in this line: the record is skipped</source>
        <translation>nessuna tabulazione in questa riga: il record viene saltato</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a plain number (digits, no leading zero, no space): lookups never find it</source>
        <translation>%1 «%2» non è un numero semplice (cifre, nessuno zero iniziale, nessuno spazio): le consultazioni non lo trovano mai</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Text of the laisse</source>
        <translation>Testo della lassa</translation>
    </message>
    <message>
        <source>The lines of the laisse: folio, laisse, verse and text. Ctrl+C copies the selected lines.</source>
        <translation>Le righe della lassa: carta, lassa, verso e testo. Ctrl+C copia le righe selezionate.</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manoscritto</translation>
    </message>
    <message>
        <source>The witness whose laisse or verse you look up</source>
        <translation>Il testimone di cui si consulta la lassa o il verso</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edizione</translation>
    </message>
    <message>
        <source>The numbering of the number you type: the witness&apos;s own (Electronic Edition) or Dravelle&apos;s</source>
        <translation>La numerazione del numero digitato: quella propria del testimone (edizione elettronica) o quella di Dravelle</translation>
    </message>
    <message>
        <source>Laisse or verse</source>
        <translation>Lassa o verso</translation>
    </message>
    <message>
        <source>Whether the number you type is a laisse or a verse</source>
        <translation>Se il numero digitato è una lassa o un verso</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>The laisse or verse number to look up; Return looks it up (Ctrl+L comes back here)</source>
        <translation>Il numero di lassa o di verso da consultare; Invio lo consulta (Ctrl+L torna qui)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Look up the number</source>
        <translation>Consulta il numero</translation>
    </message>
    <message>
        <source>Manuscript caption</source>
        <translation>Didascalia del manoscritto</translation>
    </message>
    <message>
        <source>Names the manuscript menu below it</source>
        <translation>Dà il nome al menu dei manoscritti sottostante</translation>
    </message>
    <message>
        <source>Edition caption</source>
        <translation>Didascalia dell&apos;edizione</translation>
    </message>
    <message>
        <source>Names the edition menu below it</source>
        <translation>Dà il nome al menu delle edizioni sottostante</translation>
    </message>
    <message>
        <source>Laisse or verse caption</source>
        <translation>Didascalia lassa o verso</translation>
    </message>
    <message>
        <source>Names the laisse/verse menu below it</source>
        <translation>Dà il nome al menu lassa/verso sottostante</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Who funded and made the database</source>
        <translation>Chi ha finanziato e realizzato la base di dati</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Messages: a witness&apos;s description, a number that does not exist, the witness a list row opened</source>
        <translation>Messaggi: la descrizione di un testimone, un numero che non esiste, il testimone aperto da una riga di lista</translation>
    </message>
    <message>
        <source>Belmor logo</source>
        <translation>Logo Belmor</translation>
    </message>
    <message>
        <source>Opens the project&apos;s home page</source>
        <translation>Apre la pagina del progetto</translation>
    </message>
    <message>
        <source>Help on the lists</source>
        <translation>Aiuto sulle liste</translation>
    </message>
    <message>
        <source>How the correspondence lists are used</source>
        <translation>Come si usano le liste di corrispondenza</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>The font of the text and correspondence lists</source>
        <translation>Il carattere delle liste del testo e delle corrispondenze</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>The size of the lists&apos; text, in points</source>
        <translation>La dimensione del testo delle liste, in punti</translation>
    </message>
    <message>
        <source>Font caption</source>
        <translation>Didascalia del carattere</translation>
    </message>
    <message>
        <source>Names the font menu beside it</source>
        <translation>Dà il nome al menu dei caratteri accanto</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copia la selezione</translation>
    </message>
    <message>
        <source>Copies the selected lines: as they are, without the markings, or arranged for citation</source>
        <translation>Copia le righe selezionate: così come sono, senza i segni, o disposte per la citazione</translation>
    </message>
    <message>
        <source>Previous laisse</source>
        <translation>Lassa precedente</translation>
    </message>
    <message>
        <source>Shows the laisse before this one (Page Up, Alt+Up)</source>
        <translation>Mostra la lassa che precede (Pag su, Alt+Su)</translation>
    </message>
    <message>
        <source>Next laisse</source>
        <translation>Lassa seguente</translation>
    </message>
    <message>
        <source>Shows the laisse after this one (Page Down, Alt+Down)</source>
        <translation>Mostra la lassa che segue (Pag giù, Alt+Giù)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>How to look up a laisse or a verse</source>
        <translation>Come consultare una lassa o un verso</translation>
    </message>
    <message>
        <source>Vaudrel project logo</source>
        <translation>Logo del progetto Vaudrel</translation>
    </message>
    <message>
        <source>Corvane : base de données de la chanson de geste, en hommage à Thibor Dravelle (1868-1941), par Aurèle Belmor</source>
        <translation>Corvane: base di dati della chanson de geste, in omaggio a Thibor Dravelle (1868-1941), di Aurèle Belmor</translation>
    </message>
    <message>
        <source>Database funded by the Fondation Aubrelle (research grant FA-2016-0473) through the projects Vaudrel I (mss. P, T, L) and Vaudrel II (mss. C, V7, V4, O). Author: Aurèle Belmor, Department of Romance Philology, University of Lanvoy.</source>
        <translation>Base di dati finanziata dalla Fondation Aubrelle (borsa di ricerca FA-2016-0473) nell&apos;ambito dei progetti Vaudrel I (mss. P, T, L) e Vaudrel II (mss. C, V7, V4, O). Autore: Aurèle Belmor, Dipartimento di Filologia romanza, Università di Lanvoy.</translation>
    </message>
    <message>
        <source>You can get the laisse text of each manuscript by clicking an item of the lists (which are made from the laisses&apos; correpondence data of Thibor Dravelle&apos;s edition).</source>
        <translation>Un clic su una voce delle liste mostra il testo della lassa in ciascun manoscritto (le liste derivano dalle corrispondenze tra le lasse dell&apos;edizione di Thibor Dravelle).</translation>
    </message>
    <message>
        <source>Select an item in the menus &quot;manuscript&quot;,  &quot;edition&quot; and &quot;laisse/verse&quot; and input a verse number or laisse number and push the OK button or push the return of your keyboard. Then you can get the text of a laisse, and at the same time the list of laisse correspondances. </source>
        <translation>Scegliere una voce nei menu «manoscritto», «edizione» e «lassa/verso», digitare un numero di verso o di lassa e premere il pulsante OK o il tasto Invio. Si ottiene così il testo di una lassa e, insieme, l&apos;elenco delle lasse corrispondenti. </translation>
    </message>
</context>
<context>
    <name>MapTexts</name>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Not enough memory for an image of %1 pixels across.</source>
        <translation>Memoria insufficiente per un&apos;immagine larga %1 pixel.</translation>
    </message>
    <message>
        <source>The width must lie between %1 and %2 pixels.</source>
        <translation>La larghezza deve essere compresa tra %1 e %2 pixel.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>own order</source>
        <translation>ordine ms.</translation>
    </message>
    <message>
        <source>fragment</source>
        <translation>frammento</translation>
    </message>
    <message>
        <source>Map of the poem: every witness against the places of the poem</source>
        <translation>Mappa del poema: ogni testimone rispetto ai luoghi del poema</translation>
    </message>
    <message>
        <source>Witness %1</source>
        <translation>Testimone %1</translation>
    </message>
    <message>
        <source>Fragment %1 (numbered by the tables only)</source>
        <translation>Frammento %1 (numerato solo dalle tavole)</translation>
    </message>
    <message>
        <source>1 laisse placed</source>
        <translation>1 lassa collocata</translation>
    </message>
    <message>
        <source>%1 laisses placed</source>
        <translation>%1 lasse collocate</translation>
    </message>
    <message>
        <source>1 lacuna</source>
        <translation>1 lacuna</translation>
    </message>
    <message>
        <source>%1 lacunae</source>
        <translation>%1 lacune</translation>
    </message>
    <message>
        <source>1 laisse out of order</source>
        <translation>1 lassa fuori ordine</translation>
    </message>
    <message>
        <source>%1 laisses out of order</source>
        <translation>%1 lasse fuori ordine</translation>
    </message>
    <message>
        <source>1 own laisse in no table</source>
        <translation>1 lassa propria in nessuna tavola</translation>
    </message>
    <message>
        <source>%1 own laisses in no table</source>
        <translation>%1 lasse proprie in nessuna tavola</translation>
    </message>
    <message>
        <source>Place %1 (table %2, row %3)</source>
        <translation>Luogo %1 (tavola %2, riga %3)</translation>
    </message>
    <message>
        <source>Fragment %1</source>
        <translation>Frammento %1</translation>
    </message>
    <message>
        <source>Laisse %1 (the tables&apos; number; no text)</source>
        <translation>Lassa %1 (numero delle tavole; nessun testo)</translation>
    </message>
    <message>
        <source>Own laisse %1, reference laisse %2</source>
        <translation>Lassa propria %1, lassa di riferimento %2</translation>
    </message>
    <message>
        <source>Reference laisse %1, without own number in ML.txt</source>
        <translation>Lassa di riferimento %1, senza numero proprio in ML.txt</translation>
    </message>
    <message>
        <source>Out of the poem&apos;s order (transposed)</source>
        <translation>Fuori dall&apos;ordine del poema (trasposta)</translation>
    </message>
    <message>
        <source>One own laisse for several places</source>
        <translation>Una lassa propria per più luoghi</translation>
    </message>
    <message>
        <source>Several laisses at one place</source>
        <translation>Più lasse in un solo luogo</translation>
    </message>
    <message>
        <source>Places of the poem, in the order of the correspondence tables</source>
        <translation>Luoghi del poema, nell&apos;ordine delle tavole di corrispondenza</translation>
    </message>
    <message>
        <source>laisse at its place</source>
        <translation>lassa al suo posto</translation>
    </message>
    <message>
        <source>lacuna: the tables record no laisse</source>
        <translation>lacuna: le tavole non registrano alcuna lassa</translation>
    </message>
    <message>
        <source>one own laisse for several places</source>
        <translation>una lassa propria per più luoghi</translation>
    </message>
    <message>
        <source>several laisses at one place</source>
        <translation>più lasse in un solo luogo</translation>
    </message>
    <message>
        <source>out of order (transposition)</source>
        <translation>fuori ordine (trasposizione)</translation>
    </message>
    <message>
        <source>no own number in ML.txt</source>
        <translation>nessun numero proprio in ML.txt</translation>
    </message>
    <message>
        <source>current place</source>
        <translation>luogo corrente</translation>
    </message>
    <message>
        <source>Each band is one witness. Upper row: its laisses at their places in the poem (gaps are lacunae). Lower row: the same laisses in the witness&apos;s own order. Slanted links join the two; links that cross mark a transposition.</source>
        <translation>Ogni banda è un testimone. Fila superiore: le sue lasse al loro posto nel poema (i vuoti sono lacune). Fila inferiore: le stesse lasse nell&apos;ordine proprio del testimone. Collegamenti obliqui uniscono le due; collegamenti che si incrociano indicano una trasposizione.</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>A bookmark cannot be placed there: %1.</source>
        <translation>Impossibile mettere un segnalibro qui: %1.</translation>
    </message>
    <message>
        <source>The bookmark could not be saved</source>
        <translation>Non è stato possibile salvare il segnalibro</translation>
    </message>
    <message>
        <source>The bookmark could not be removed</source>
        <translation>Non è stato possibile rimuovere il segnalibro</translation>
    </message>
    <message>
        <source>There is no bookmark %1.</source>
        <translation>Non esiste il segnalibro %1.</translation>
    </message>
    <message>
        <source>A reading list needs a name.</source>
        <translation>Un elenco di lettura richiede un nome.</translation>
    </message>
    <message>
        <source>A reading list cannot hold %1: %2.</source>
        <translation>Un elenco di lettura non può contenere %1: %2.</translation>
    </message>
    <message>
        <source>The reading list could not be saved</source>
        <translation>Non è stato possibile salvare l&apos;elenco di lettura</translation>
    </message>
    <message>
        <source>The reading list could not be removed</source>
        <translation>Non è stato possibile rimuovere l&apos;elenco di lettura</translation>
    </message>
    <message>
        <source>There is no reading list %1.</source>
        <translation>Non esiste l&apos;elenco di lettura %1.</translation>
    </message>
    <message>
        <source>The notes database %1 cannot be used: %2. It is left as it is; the reader works without notes.</source>
        <translation>La base di note %1 non si può usare: %2. Viene lasciata com&apos;è; il lettore funziona senza note.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>non si può creare la sua cartella</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>non si può aprire</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>non vi si può scrivere</translation>
    </message>
    <message>
        <source>it is not a Corvane notes database</source>
        <translation>non è una base di note di Corvane</translation>
    </message>
    <message>
        <source>it was written by a newer version of Corvane (schema %1; this version reads up to %2)</source>
        <translation>è stata scritta da una versione più recente di Corvane (schema %1; questa versione legge fino al %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no notes database</source>
        <translation>nessuna base di note</translation>
    </message>
    <message>
        <source>A note cannot be placed there: %1.</source>
        <translation>Impossibile collocare una nota qui: %1.</translation>
    </message>
    <message>
        <source>The note could not be saved</source>
        <translation>Non è stato possibile salvare la nota</translation>
    </message>
    <message>
        <source>There is no note %1.</source>
        <translation>Non esiste la nota %1.</translation>
    </message>
    <message>
        <source>The note could not be removed</source>
        <translation>Non è stato possibile rimuovere la nota</translation>
    </message>
    <message>
        <source>Reading the notes failed:</source>
        <translation>La lettura delle note non è riuscita:</translation>
    </message>
    <message>
        <source>The notes cannot be searched</source>
        <translation>Non è possibile cercare nelle note</translation>
    </message>
    <message>
        <source>an object is expected</source>
        <translation>è atteso un oggetto</translation>
    </message>
    <message>
        <source>a list is expected</source>
        <translation>è attesa una lista</translation>
    </message>
    <message>
        <source>a text is expected</source>
        <translation>è atteso un testo</translation>
    </message>
    <message>
        <source>a whole number from 1 is expected</source>
        <translation>è atteso un numero intero da 1 in su</translation>
    </message>
    <message>
        <source>a time such as 2024-05-01T10:00:00.000Z is expected</source>
        <translation>è atteso un orario come 2024-05-01T10:00:00.000Z</translation>
    </message>
    <message>
        <source>a UUID is expected</source>
        <translation>è atteso un UUID</translation>
    </message>
    <message>
        <source>%1 comes twice</source>
        <translation>%1 compare due volte</translation>
    </message>
    <message>
        <source>verses, laisse or reference is expected</source>
        <translation>è atteso verses, laisse o reference</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>il file</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is expected</source>
        <translation>è atteso «%1»</translation>
    </message>
    <message>
        <source>version %1 comes from a newer Corvane (this one reads up to %2)</source>
        <translation>la versione %1 viene da un Corvane più recente (questo legge fino alla %2)</translation>
    </message>
    <message>
        <source>a SHA-256 in hex is expected</source>
        <translation>è atteso uno SHA-256 esadecimale</translation>
    </message>
    <message>
        <source>a tag is one line of text</source>
        <translation>un&apos;etichetta è una sola riga di testo</translation>
    </message>
    <message>
        <source>a reading list needs a name</source>
        <translation>un elenco di lettura richiede un nome</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Non è stato possibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>The import could not start</source>
        <translation>Non è stato possibile avviare l&apos;importazione</translation>
    </message>
    <message>
        <source>The note %1 cannot be placed there: %2.</source>
        <translation>La nota %1 non si può collocare qui: %2.</translation>
    </message>
    <message>
        <source>note %1</source>
        <translation>nota %1</translation>
    </message>
    <message>
        <source>The note %1 could not be imported</source>
        <translation>Non è stato possibile importare la nota %1</translation>
    </message>
    <message>
        <source>The bookmark %1 cannot be placed there: %2.</source>
        <translation>Il segnalibro %1 non si può collocare qui: %2.</translation>
    </message>
    <message>
        <source>bookmark %1</source>
        <translation>segnalibro %1</translation>
    </message>
    <message>
        <source>The bookmark %1 could not be imported</source>
        <translation>Non è stato possibile importare il segnalibro %1</translation>
    </message>
    <message>
        <source>The reading list %1 cannot hold %2: %3.</source>
        <translation>L&apos;elenco di lettura %1 non può contenere %2: %3.</translation>
    </message>
    <message>
        <source>reading list %1</source>
        <translation>elenco di lettura %1</translation>
    </message>
    <message>
        <source>The reading list %1 could not be imported</source>
        <translation>Non è stato possibile importare l&apos;elenco di lettura %1</translation>
    </message>
    <message>
        <source>The import could not be saved</source>
        <translation>Non è stato possibile salvare l&apos;importazione</translation>
    </message>
    <message>
        <source>The notes could not be brought from version %1 to %2: %3</source>
        <translation>Non è stato possibile portare le note dalla versione %1 alla %2: %3</translation>
    </message>
    <message>
        <source>a place in the reference numbering names no witness</source>
        <translation>un luogo nella numerazione di riferimento non nomina alcun testimone</translation>
    </message>
    <message>
        <source>the witness must be a siglum of letters and digits</source>
        <translation>il testimone deve essere una sigla di lettere e cifre</translation>
    </message>
    <message>
        <source>numbers start at 1</source>
        <translation>i numeri iniziano da 1</translation>
    </message>
    <message>
        <source>the last verse comes before the first</source>
        <translation>l&apos;ultimo verso viene prima del primo</translation>
    </message>
    <message>
        <source>a laisse is one number</source>
        <translation>una lassa è un solo numero</translation>
    </message>
    <message>
        <source>a note covers at most %1 verses</source>
        <translation>una nota copre al massimo %1 versi</translation>
    </message>
    <message>
        <source>%1 laisse %2</source>
        <translation>%1 lassa %2</translation>
    </message>
    <message>
        <source>laisse %1 (reference)</source>
        <translation>lassa %1 (riferimento)</translation>
    </message>
    <message>
        <source>written on an earlier text of this verse</source>
        <translation>scritta su uno stato precedente del testo di questo verso</translation>
    </message>
    <message>
        <source>%1: a quoted field goes on after its closing quote</source>
        <translation>%1: un campo tra virgolette prosegue dopo la virgoletta di chiusura</translation>
    </message>
    <message>
        <source>%1: a quote inside a field that is not quoted</source>
        <translation>%1: una virgoletta in un campo che non è tra virgolette</translation>
    </message>
    <message>
        <source>%1: the quoted field that starts here has no closing quote</source>
        <translation>%1: il campo tra virgolette che comincia qui non ha la virgoletta di chiusura</translation>
    </message>
    <message>
        <source>line %1: the text is not UTF-8</source>
        <translation>riga %1: il testo non è UTF-8</translation>
    </message>
    <message>
        <source>the column comes twice</source>
        <translation>la colonna compare due volte</translation>
    </message>
    <message>
        <source>the first line names the columns; &quot;%1&quot; is missing</source>
        <translation>la prima riga nomina le colonne; manca «%1»</translation>
    </message>
    <message>
        <source>%1 fields where the first line names %2</source>
        <translation>%1 campi dove la prima riga ne nomina %2</translation>
    </message>
    <message>
        <source>note, bookmark, list or entry is expected</source>
        <translation>è atteso note, bookmark, list o entry</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>no reading list %1 comes before this entry</source>
        <translation>nessun elenco di lettura %1 precede questa voce</translation>
    </message>
    <message>
        <source>the list has a place at %1 already</source>
        <translation>l&apos;elenco ha già un luogo alla posizione %1</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: il file è vuoto</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 non si può leggere: %2</translation>
    </message>
    <message>
        <source>%1, read as %2: %3</source>
        <translation>%1, letto come %2: %3</translation>
    </message>
    <message>
        <source>a pointer such as #P.236, #P.L12 or #L12 is expected</source>
        <translation>è atteso un puntatore come #P.236, #P.L12 o #L12</translation>
    </message>
    <message>
        <source>targetEnd: a verse of the same witness as target is expected</source>
        <translation>targetEnd: è atteso un verso dello stesso testimone di target</translation>
    </message>
    <message>
        <source>a document type declaration is not read</source>
        <translation>una dichiarazione del tipo di documento non viene letta</translation>
    </message>
    <message>
        <source>a TEI document is expected (&lt;TEI xmlns=&quot;%1&quot;&gt;)</source>
        <translation>è atteso un documento TEI (&lt;TEI xmlns=&quot;%1&quot;&gt;)</translation>
    </message>
    <message>
        <source>xml:id: %1 and a UUID are expected</source>
        <translation>xml:id: sono attesi %1 e un UUID</translation>
    </message>
    <message>
        <source>&lt;date type=&quot;%1&quot;&gt; is missing</source>
        <translation>manca &lt;date type=&quot;%1&quot;&gt;</translation>
    </message>
    <message>
        <source>the bookmark has no &lt;ref target=&quot;...&quot;&gt;</source>
        <translation>il segnalibro non ha &lt;ref target=&quot;...&quot;&gt;</translation>
    </message>
    <message>
        <source>the place has no &lt;ref target=&quot;...&quot;&gt;</source>
        <translation>il luogo non ha &lt;ref target=&quot;...&quot;&gt;</translation>
    </message>
</context>
<context>
    <name>PackCommand</name>
    <message>
        <source>the archive to write</source>
        <translation>l&apos;archivio da scrivere</translation>
    </message>
    <message>
        <source>take the password from the first line of F, not from the build setting</source>
        <translation>prendere la password dalla prima riga di F, non dall&apos;impostazione di compilazione</translation>
    </message>
    <message>
        <source>encrypt with AES-256 (its random salt makes every archive differ in its bytes)</source>
        <translation>cifrare con AES-256 (il suo sale casuale rende ogni archivio diverso nei suoi byte)</translation>
    </message>
    <message>
        <source>pack even when the check finds errors</source>
        <translation>impacchettare anche se il controllo trova errori</translation>
    </message>
    <message>
        <source>the password file %1 %2</source>
        <translation>il file della password %1 %2</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>non si può leggere: %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>has a first line longer than %1 bytes</source>
        <translation>ha una prima riga più lunga di %1 byte</translation>
    </message>
    <message>
        <source>holds a NUL byte in its first line</source>
        <translation>contiene un byte NUL nella prima riga</translation>
    </message>
    <message>
        <source>is empty: its first line is the password</source>
        <translation>è vuoto: la sua prima riga è la password</translation>
    </message>
    <message>
        <source>Checks a data folder, then packs it into the archive the reader opens.</source>
        <translation>Controlla una cartella di dati, poi la impacchetta nell&apos;archivio che il lettore apre.</translation>
    </message>
    <message>
        <source>corvane-cli pack DIR --out Data.zip [--aes] [--password-file F] [--force]
DIR is the folder &quot;Data&quot; itself; its files become the entries &quot;Data/...&quot;,
in a fixed order with one fixed date, so the same folder gives the same
archive. The password is never given on the command line.
</source>
        <translation>corvane-cli pack DIR --out Data.zip [--aes] [--password-file F] [--force]
DIR è la cartella «Data» stessa; i suoi file diventano le voci «Data/...»,
in un ordine fisso con una data fissa, così che la stessa cartella dia lo stesso
archivio. La password non si indica mai sulla riga di comando.
</translation>
    </message>
    <message>
        <source>the data folder to pack</source>
        <translation>la cartella di dati da impacchettare</translation>
    </message>
    <message>
        <source>pack: the folder is given as DIR, not with --data or --archive</source>
        <translation>pack: la cartella si indica come DIR, non con --data o --archive</translation>
    </message>
    <message>
        <source>pack: give one data folder DIR</source>
        <translation>pack: indicare una sola cartella di dati DIR</translation>
    </message>
    <message>
        <source>pack: give the archive to write with --out FILE</source>
        <translation>pack: indicare l&apos;archivio da scrivere con --out FILE</translation>
    </message>
    <message>
        <source>check: %1 warning(s); corvane-cli --data DIR check lists them</source>
        <translation>check: %1 avviso/i; corvane-cli --data DIR check li elenca</translation>
    </message>
    <message>
        <source>not packed: the data set has errors (--force packs it anyway)</source>
        <translation>non impacchettato: il corpus di dati ha errori (--force lo impacchetta comunque)</translation>
    </message>
    <message>
        <source>packed %1 into %2</source>
        <translation>%1 impacchettato in %2</translation>
    </message>
</context>
<context>
    <name>PackFiles</name>
    <message>
        <source>%1 is a symbolic link: the data folder must hold only plain files and folders</source>
        <translation>%1 è un collegamento simbolico: la cartella di dati deve contenere solo file e cartelle normali</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a pipe, socket or device)</source>
        <translation>%1 non è un file normale (una pipe, un socket o un dispositivo)</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>%1 %2, l. %3</source>
        <translation>%1 %2, r. %3</translation>
    </message>
    <message>
        <source>, v. %1</source>
        <translation>, v. %1</translation>
    </message>
    <message>
        <source>Concordance of %1</source>
        <translation>Concordanza di %1</translation>
    </message>
    <message>
        <source>%1 occurrences</source>
        <translation>%1 occorrenze</translation>
    </message>
    <message>
        <source>Per witness: %1</source>
        <translation>Per testimone: %1</translation>
    </message>
    <message>
        <source>Per spelling: %1</source>
        <translation>Per grafia: %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Occorrenza</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Concordance</source>
        <translation>Concordanza</translation>
    </message>
    <message>
        <source>search: %1</source>
        <translation>ricerca: %1</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Laisse</source>
        <translation>Lassa</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Map of the poem</source>
        <translation>Mappa del poema</translation>
    </message>
    <message numerus="yes">
        <source>%n witness(es)</source>
        <translation>
            <numerusform>%n testimone</numerusform>
            <numerusform>%n testimoni</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer or the file could not be opened for printing.</source>
        <translation>Non è stato possibile aprire la stampante o il file per la stampa.</translation>
    </message>
    <message>
        <source>The printer refused a new page.</source>
        <translation>La stampante ha rifiutato una nuova pagina.</translation>
    </message>
    <message>
        <source>The pages could not be finished.</source>
        <translation>Non è stato possibile completare le pagine.</translation>
    </message>
    <message>
        <source>Witness %1</source>
        <translation>Testimone %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>laisse %1</source>
        <translation>lassa %1</translation>
    </message>
    <message>
        <source>(reference laisse %1)</source>
        <translation>(lassa di riferimento %1)</translation>
    </message>
    <message>
        <source>Synopsis of %1 %2</source>
        <translation>Sinossi di %1 %2</translation>
    </message>
    <message>
        <source>Compared with %1: </source>
        <translation>Confronto con %1, differenze: </translation>
    </message>
    <message>
        <source>orthographic (dotted)</source>
        <translation>grafiche (punteggiate)</translation>
    </message>
    <message>
        <source>substantive (underlined)</source>
        <translation>sostanziali (sottolineate)</translation>
    </message>
    <message>
        <source>words lacking.</source>
        <translation>parole mancanti.</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Sinossi</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilizzo: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compared with %1: </source>
        <translation>Confronto con %1, differenze: </translation>
    </message>
    <message>
        <source>orthographic</source>
        <translation>grafiche</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>substantive</source>
        <translation>sostanziali</translation>
    </message>
    <message>
        <source> differences; </source>
        <translation> ; </translation>
    </message>
    <message>
        <source> words lacking; </source>
        <translation> parole mancanti; </translation>
    </message>
    <message>
        <source>base witness</source>
        <translation>testimone base</translation>
    </message>
    <message>
        <source>no verse here</source>
        <translation>nessun verso qui</translation>
    </message>
    <message>
        <source>%1, verse %2: %3</source>
        <translation>%1, verso %2: %3</translation>
    </message>
    <message>
        <source>words of the base lacking at the end</source>
        <translation>parole del testimone base mancanti alla fine</translation>
    </message>
    <message>
        <source>words of the base lacking before &quot;%1&quot;</source>
        <translation>parole del testimone base mancanti prima di «%1»</translation>
    </message>
    <message>
        <source>orthographic difference &quot;%1&quot;</source>
        <translation>differenza grafica «%1»</translation>
    </message>
    <message>
        <source>substantive difference &quot;%1&quot;</source>
        <translation>differenza sostanziale «%1»</translation>
    </message>
</context>
<context>
    <name>SearchIndex</name>
    <message>
        <source>The search ends too early: something is missing at its end.</source>
        <translation>La ricerca finisce troppo presto: manca qualcosa alla fine.</translation>
    </message>
    <message>
        <source>The search cannot be read at “%1”. Put words with punctuation in &quot;double quotes&quot;.</source>
        <translation>La ricerca non si può leggere a «%1». Mettere le parole con punteggiatura tra &quot;virgolette dritte&quot;.</translation>
    </message>
    <message>
        <source>“%1:” is not a word to search. Put words with a colon in &quot;double quotes&quot;.</source>
        <translation>«%1:» non è una parola da cercare. Mettere le parole con i due punti tra &quot;virgolette dritte&quot;.</translation>
    </message>
    <message>
        <source>The search cannot be read. Use words, &quot;phrases&quot;, prefix*, AND, OR, NOT and NEAR(…).</source>
        <translation>La ricerca non si può leggere. Usare parole, &quot;frasi&quot;, prefisso*, AND, OR, NOT e NEAR(…).</translation>
    </message>
    <message>
        <source>The search has more than %1 words. Search for fewer words at a time.</source>
        <translation>La ricerca ha più di %1 parole. Cercare meno parole alla volta.</translation>
    </message>
    <message>
        <source>The prefixes* of the search stand for more than %1 words together. Give longer prefixes, or fewer.</source>
        <translation>I prefissi* della ricerca valgono insieme più di %1 parole. Indicare prefissi più lunghi, o meno numerosi.</translation>
    </message>
</context>
<context>
    <name>StartupProgress</name>
    <message>
        <source>Extracting %1… %2 of %3 files</source>
        <translation>Estrazione di %1… %2 file su %3</translation>
    </message>
    <message>
        <source>Witnesses loaded: %1 of %2</source>
        <translation>Testimoni caricati: %1 su %2</translation>
    </message>
    <message>
        <source>Loading witness %1… (%2 of %3)</source>
        <translation>Caricamento del testimone %1… (%2 su %3)</translation>
    </message>
    <message>
        <source>Loading the correspondence tables…</source>
        <translation>Caricamento delle tavole di corrispondenza…</translation>
    </message>
</context>
<context>
    <name>Synopsis</name>
    <message>
        <source>&quot;%1&quot; is not a laisse or verse number.</source>
        <translation>«%1» non è un numero di lassa o di verso.</translation>
    </message>
    <message>
        <source>Verse %1 does not exist in %2.</source>
        <translation>Il verso %1 non esiste in %2.</translation>
    </message>
    <message>
        <source>Laisse %1 does not exist in %2.</source>
        <translation>La lassa %1 non esiste in %2.</translation>
    </message>
    <message>
        <source>There is no witness %1.</source>
        <translation>Non c&apos;è alcun testimone %1.</translation>
    </message>
    <message>
        <source>There is no witness %1 to compare with.</source>
        <translation>Non c&apos;è alcun testimone %1 con cui confrontare.</translation>
    </message>
    <message>
        <source>Synopsis of laisse %1 of %2</source>
        <translation>Sinossi della lassa %1 di %2</translation>
    </message>
    <message>
        <source>(reference laisse %1)</source>
        <translation>(lassa di riferimento %1)</translation>
    </message>
    <message>
        <source>%1 (ref. %2)</source>
        <translation>%1 (rif. %2)</translation>
    </message>
    <message>
        <source>laisse %1</source>
        <translation>lassa %1</translation>
    </message>
    <message>
        <source>fol. %1</source>
        <translation>c. %1</translation>
    </message>
    <message>
        <source>no laisse here</source>
        <translation>nessuna lassa qui</translation>
    </message>
    <message>
        <source>text not available</source>
        <translation>testo non disponibile</translation>
    </message>
    <message>
        <source>text could not be read</source>
        <translation>non è stato possibile leggere il testo</translation>
    </message>
    <message>
        <source>Compared with %1: &lt;span class=&quot;orth&quot;&gt;orthographic&lt;/span&gt; and &lt;span class=&quot;subst&quot;&gt;substantive&lt;/span&gt; differences; &lt;span class=&quot;subst lack&quot;&gt;‸&lt;/span&gt; words lacking.</source>
        <translation>Confronto con %1: differenze &lt;span class=&quot;orth&quot;&gt;grafiche&lt;/span&gt; e &lt;span class=&quot;subst&quot;&gt;sostanziali&lt;/span&gt;; &lt;span class=&quot;subst lack&quot;&gt;‸&lt;/span&gt; parole mancanti.</translation>
    </message>
</context>
<context>
    <name>TableCheck</name>
    <message>
        <source>empty line: it still counts as a row, without laisses</source>
        <translation>riga vuota: conta comunque come riga, senza lasse</translation>
    </message>
    <message>
        <source>empty cell (ignored)</source>
        <translation>cella vuota (ignorata)</translation>
    </message>
    <message>
        <source>cell &quot;%1&quot; has no &quot;=&quot;: it is ignored</source>
        <translation>la cella «%1» non ha «=»: viene ignorata</translation>
    </message>
    <message>
        <source>cell &quot;%1&quot;: the text from its second &quot;=&quot; on is ignored</source>
        <translation>cella «%1»: il testo dal suo secondo «=» in poi viene ignorato</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is not a known siglum: no witness&apos;s lookup reads it (reported once per table)</source>
        <translation>la colonna «%1» non è una sigla nota: nessuna consultazione di testimone la legge (segnalato una volta per tavola)</translation>
    </message>
    <message>
        <source>column %1 is named twice on this line (%2 and %3): the row lists both laisses</source>
        <translation>la colonna %1 è nominata due volte in questa riga (%2 e %3): la riga elenca entrambe le lasse</translation>
    </message>
    <message>
        <source>entry &quot;%1&quot; of column %2 is not a number</source>
        <translation>la voce «%1» della colonna %2 non è un numero</translation>
    </message>
    <message>
        <source>entry %1 of column %2 is shown as 000; write 0 for no laisse</source>
        <translation>la voce %1 della colonna %2 appare come 000; scrivere 0 per nessuna lassa</translation>
    </message>
    <message>
        <source>entry %1 of column %2 is not written with three digits and no further leading zeros: lookups look for %3 and never find it</source>
        <translation>la voce %1 della colonna %2 non è scritta con tre cifre e senza ulteriori zeri iniziali: le consultazioni cercano %3 e non la trovano mai</translation>
    </message>
    <message>
        <source>laisse %1 of %2 is not in %2&apos;s ML.txt as a reference laisse: the correspondence lists show &quot;-&quot; for it</source>
        <translation>la lassa %1 di %2 non è nel ML.txt di %2 come lassa di riferimento: le liste di corrispondenza mostrano «-» per essa</translation>
    </message>
</context>
<context>
    <name>TextFileScan</name>
    <message>
        <source>starts with a byte-order mark; the program skips it, other tools may not</source>
        <translation>inizia con un byte order mark; il programma lo salta, altri strumenti forse no</translation>
    </message>
    <message>
        <source>line ends with %1 where the file&apos;s first lines end with %2 (mixed line ends)</source>
        <translation>la riga termina con %1 mentre le prime righe del file terminano con %2 (fine riga miste)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>non si può leggere: %1</translation>
    </message>
    <message>
        <source>not UTF-8: the program shows replacement characters here</source>
        <translation>non UTF-8: il programma mostra qui caratteri sostitutivi</translation>
    </message>
    <message>
        <source>not UTF-8: the program shows replacement characters here and on %1 more lines</source>
        <translation>non UTF-8: il programma mostra caratteri sostitutivi qui e in altre %1 righe</translation>
    </message>
    <message>
        <source>reading stopped early: %1</source>
        <translation>lettura interrotta prima della fine: %1</translation>
    </message>
</context>
<context>
    <name>ThisApp</name>
    <message>
        <source>Corvane looks for a file named exactly &quot;%1&quot; (capitals count) in these folders, in this order:</source>
        <translation>Corvane cerca un file chiamato esattamente «%1» (le maiuscole contano) in queste cartelle, in quest&apos;ordine:</translation>
    </message>
    <message>
        <source>Another running Corvane reads data that did not come from %1. Quit it and start Corvane again.</source>
        <translation>Un altro Corvane in esecuzione legge dati che non provengono da %1. Chiuderlo e riavviare Corvane.</translation>
    </message>
    <message>
        <source>Some data files are damaged in the archive or could not be read completely; Corvane goes on with what it could load.</source>
        <translation>Alcuni file di dati sono danneggiati nell&apos;archivio o non è stato possibile leggerli per intero; Corvane prosegue con ciò che ha potuto caricare.</translation>
    </message>
</context>
<context>
    <name>Tradition</name>
    <message>
        <source>No two of the witnesses share a place in the range.</source>
        <translation>Nessuna coppia di testimoni condivide un luogo nell&apos;intervallo.</translation>
    </message>
    <message>
        <source>There is no witness %1.</source>
        <translation>Non c&apos;è alcun testimone %1.</translation>
    </message>
    <message>
        <source>At least two witnesses are needed to compare them.</source>
        <translation>Servono almeno due testimoni per confrontarli.</translation>
    </message>
    <message>
        <source>The range %1 to %2 holds no laisse.</source>
        <translation>L&apos;intervallo da %1 a %2 non contiene alcuna lassa.</translation>
    </message>
    <message>
        <source>No witness has a laisse in the range.</source>
        <translation>Nessun testimone ha una lassa nell&apos;intervallo.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrotto.</translation>
    </message>
    <message>
        <source>Laisse %1 of %2 was passed over: %3</source>
        <translation>La lassa %1 di %2 è stata saltata: %3</translation>
    </message>
    <message>
        <source>%1 tree of %2 witnesses, laisses %3 to %4 of %5, %6 differences</source>
        <translation>Albero %1 di %2 testimoni, lasse da %3 a %4 di %5, differenze %6</translation>
    </message>
    <message>
        <source>Neighbour-joining</source>
        <translation>Neighbour-joining</translation>
    </message>
    <message>
        <source>substantive and orthographic</source>
        <translation>sostanziali e grafiche</translation>
    </message>
    <message>
        <source>substantive</source>
        <translation>sostanziali</translation>
    </message>
    <message>
        <source>Fewer than two witnesses share enough places (%1 units) to be measured.</source>
        <translation>Meno di due testimoni condividono abbastanza luoghi (%1 unità) per essere misurati.</translation>
    </message>
    <message>
        <source>Window: laisses %1 to %2 of %3 (%4 places)</source>
        <translation>Finestra: lasse da %1 a %2 di %3 (%4 luoghi)</translation>
    </message>
    <message>
        <source>%1 shares too few places with any other witness here.</source>
        <translation>%1 condivide troppo pochi luoghi con qualsiasi altro testimone qui.</translation>
    </message>
    <message>
        <source>Nearest to %1: %2, distance %3 here, %4 over the whole range</source>
        <translation>Più vicino a %1: %2, distanza %3 qui, %4 sull&apos;intero intervallo</translation>
    </message>
    <message>
        <source>too few shared places</source>
        <translation>troppo pochi luoghi comuni</translation>
    </message>
    <message>
        <source>The width must be %1 to %2 pixels.</source>
        <translation>La larghezza deve essere da %1 a %2 pixel.</translation>
    </message>
    <message>
        <source>The SVG could not be written.</source>
        <translation>Non è stato possibile scrivere l&apos;SVG.</translation>
    </message>
    <message>
        <source>The PNG could not be written.</source>
        <translation>Non è stato possibile scrivere il PNG.</translation>
    </message>
</context>
<context>
    <name>TraditionalEntry</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>cannot start compressing %1</source>
        <translation>impossibile iniziare a comprimere %1</translation>
    </message>
</context>
<context>
    <name>WitnessCheck</name>
    <message>
        <source>missing witness folder: the witness %1 has no laisses</source>
        <translation>cartella del testimone mancante: il testimone %1 non ha lasse</translation>
    </message>
    <message>
        <source>verse</source>
        <translation>verso</translation>
    </message>
    <message>
        <source>laisse</source>
        <translation>lassa</translation>
    </message>
    <message>
        <source>missing index file: the witness loads without it</source>
        <translation>file d&apos;indice mancante: il testimone si carica senza di esso</translation>
    </message>
    <message>
        <source>missing: the program says that the text of %1 is not yet available</source>
        <translation>mancante: il programma dice che il testo di %1 non è ancora disponibile</translation>
    </message>
    <message>
        <source>laisse %1 is also on line %2: this line replaces it, so the lines listed there are never shown</source>
        <translation>la lassa %1 è anche alla riga %2: questa riga la sostituisce, così le righe lì indicate non vengono mai mostrate</translation>
    </message>
    <message>
        <source>position &quot;%1&quot; names no line of Texte.txt</source>
        <translation>la posizione «%1» non nomina alcuna riga di Texte.txt</translation>
    </message>
    <message>
        <source>verse %1 is also on line %2: this line replaces it</source>
        <translation>il verso %1 è anche alla riga %2: questa riga lo sostituisce</translation>
    </message>
    <message>
        <source>laisse &quot;%1&quot; is not in LV.txt: looking up verse %2 finds nothing</source>
        <translation>la lassa «%1» non è in LV.txt: consultare il verso %2 non trova nulla</translation>
    </message>
    <message>
        <source>reference %1</source>
        <translation>riferimento %1</translation>
    </message>
    <message>
        <source>%1 %2 is also on line %3: only this line&apos;s reference number counts for it, so the two directions of the index are not each other&apos;s inverse</source>
        <translation>%1 %2 è anche alla riga %3: per esso conta solo il numero di riferimento di questa riga, così le due direzioni dell&apos;indice non sono l&apos;una l&apos;inversa dell&apos;altra</translation>
    </message>
    <message>
        <source>reference %1 %2 is also on line %3: it leads only to this line&apos;s %1, so the two directions of the index are not each other&apos;s inverse</source>
        <translation>il riferimento %1 %2 è anche alla riga %3: porta solo al %1 di questa riga, così le due direzioni dell&apos;indice non sono l&apos;una l&apos;inversa dell&apos;altra</translation>
    </message>
    <message>
        <source>%1 field(s) instead of four (folio, laisse, verse, text): the display shows empty cells</source>
        <translation>%1 campo/i invece di quattro (carta, lassa, verso, testo): la visualizzazione mostra celle vuote</translation>
    </message>
    <message>
        <source>more than four fields: the text after the fourth tab is not shown</source>
        <translation>più di quattro campi: il testo dopo la quarta tabulazione non viene mostrato</translation>
    </message>
    <message>
        <source>verse &quot;%1&quot; is not in VL.txt: it cannot be looked up</source>
        <translation>il verso «%1» non è in VL.txt: non si può consultare</translation>
    </message>
    <message>
        <source>names line %1, but Texte.txt has %2 lines: that line is never shown</source>
        <translation>nomina la riga %1, ma Texte.txt ha %2 righe: quella riga non viene mai mostrata</translation>
    </message>
</context>
<context>
    <name>corvane-cli</name>
    <message>
        <source>%1: unexpected argument %2</source>
        <translation>%1: argomento inatteso %2</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %1: %n page(s)</source>
        <translation>
            <numerusform>Scritto %1: %n pagina</numerusform>
            <numerusform>Scritto %1: %n pagine</numerusform>
        </translation>
    </message>
    <message>
        <source>choose S (P, T, L, C, V7, V4, O) in the witness menu</source>
        <translation>scegliere S (P, T, L, C, V7, V4, O) nel menu dei testimoni</translation>
    </message>
    <message>
        <source>choose position N of the edition menu (0 Electronic Edition, 1 Dravelle)</source>
        <translation>scegliere la posizione N del menu delle edizioni (0 edizione elettronica, 1 Dravelle)</translation>
    </message>
    <message>
        <source>choose position N of the Laisse/Verse menu</source>
        <translation>scegliere la posizione N del menu Lassa/Verso</translation>
    </message>
    <message>
        <source>set the search field to TEXT</source>
        <translation>impostare il campo di ricerca a TEXT</translation>
    </message>
    <message>
        <source>press OK</source>
        <translation>premere OK</translation>
    </message>
    <message>
        <source>press the previous laisse button</source>
        <translation>premere il pulsante della lassa precedente</translation>
    </message>
    <message>
        <source>press the next laisse button</source>
        <translation>premere il pulsante della lassa seguente</translation>
    </message>
    <message>
        <source>go back to the place read before (looked up or opened from a list)</source>
        <translation>tornare al luogo letto prima (consultato o aperto da una lista)</translation>
    </message>
    <message>
        <source>go forward again to the place left with back</source>
        <translation>andare di nuovo avanti al luogo lasciato con back</translation>
    </message>
    <message>
        <source>open laisse L of witness S, verse V selected (its own numbering), as a search hit or the map opens it</source>
        <translation>aprire la lassa L del testimone S, con il verso V selezionato (numerazione propria), come la apre un risultato di ricerca o la mappa</translation>
    </message>
    <message>
        <source>select row R of correspondence list L (0 to 3); R = -1 clears it</source>
        <translation>selezionare la riga R della lista di corrispondenza L (da 0 a 3); R = -1 la deseleziona</translation>
    </message>
    <message>
        <source>make these rows the text list&apos;s selection (none: clear it)</source>
        <translation>fare di queste righe la selezione della lista del testo (nessuna: deselezionare)</translation>
    </message>
    <message>
        <source>choose item N (0, 1, 2) of the copy button&apos;s menu</source>
        <translation>scegliere la voce N (0, 1, 2) del menu del pulsante di copia</translation>
    </message>
    <message>
        <source>set the size box&apos;s text to TEXT</source>
        <translation>impostare il testo della casella della dimensione a TEXT</translation>
    </message>
    <message>
        <source>Reads the actions of a reader from standard input, one per line, and prints the window&apos;s state as one line of JSON after each.</source>
        <translation>Legge le azioni di un lettore dall&apos;ingresso standard, una per riga, e stampa lo stato della finestra come una riga JSON dopo ciascuna.</translation>
    </message>
    <message>
        <source>Input of the session command, one action per line:</source>
        <translation>Ingresso del comando session, un&apos;azione per riga:</translation>
    </message>
</context>
<context>
    <name>corvane::ApparatusDialog</name>
    <message>
        <source>Reference numbering</source>
        <translation>Numerazione di riferimento</translation>
    </message>
    <message>
        <source>Positive (the lemma&apos;s witnesses too)</source>
        <translation>Positivo (anche i testimoni del lemma)</translation>
    </message>
    <message>
        <source>Negative (dissenting witnesses only)</source>
        <translation>Negativo (solo i testimoni discordanti)</translation>
    </message>
    <message>
        <source>Export Apparatus</source>
        <translation>Esporta l&apos;apparato</translation>
    </message>
    <message>
        <source>In a second apparatus</source>
        <translation>In un secondo apparato</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Tralasciate</translation>
    </message>
    <message>
        <source>LaTeX document (reledmac)</source>
        <translation>Documento LaTeX (reledmac)</translation>
    </message>
    <message>
        <source>LaTeX, numbered text only</source>
        <translation>LaTeX, solo testo numerato</translation>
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
        <translation>a</translation>
    </message>
    <message>
        <source>Base witness:</source>
        <translation>Testimone base:</translation>
    </message>
    <message>
        <source>Laisses:</source>
        <translation>Lasse:</translation>
    </message>
    <message>
        <source>Apparatus:</source>
        <translation>Apparato:</translation>
    </message>
    <message>
        <source>Orthographic variants:</source>
        <translation>Varianti grafiche:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>The range is empty: the last laisse comes before the first.</source>
        <translation>L&apos;intervallo è vuoto: l&apos;ultima lassa viene prima della prima.</translation>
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
        <translation>Ed. elettr.</translation>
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
        <translation>Riduci (-)</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Ingrandisci (+)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Fit the width</source>
        <translation>Adatta alla larghezza</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Fit the page</source>
        <translation>Adatta alla pagina</translation>
    </message>
    <message>
        <source>Rotate by 90°</source>
        <translation>Ruota di 90°</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Look up a laisse to see its folio.</source>
        <translation>Consultare una lassa per vederne la carta.</translation>
    </message>
    <message>
        <source>No laisse is shown.</source>
        <translation>Nessuna lassa mostrata.</translation>
    </message>
    <message>
        <source>%1, fol. %2</source>
        <translation>%1, c. %2</translation>
    </message>
    <message>
        <source>Loading folio %1 of %2…</source>
        <translation>Caricamento della carta %1 di %2…</translation>
    </message>
    <message>
        <source>The folio before (Page Up)</source>
        <translation>La carta precedente (Pag su)</translation>
    </message>
    <message>
        <source>The folio after (Page Down)</source>
        <translation>La carta seguente (Pag giù)</translation>
    </message>
</context>
<context>
    <name>corvane::FacsimileView</name>
    <message>
        <source>Verse %1</source>
        <translation>Verso %1</translation>
    </message>
    <message>
        <source>Verse %1: %2</source>
        <translation>Verso %1: %2</translation>
    </message>
    <message>
        <source>outlined</source>
        <translation>evidenziato</translation>
    </message>
    <message>
        <source>Facsimile</source>
        <translation>Facsimile</translation>
    </message>
    <message>
        <source>Facsimile of %1</source>
        <translation>Facsimile di %1</translation>
    </message>
    <message>
        <source>Its lines are read one by one: the arrow keys mark one, Return opens its verse. + and - zoom, Ctrl and the arrow keys pan, Page Up and Page Down turn the page.</source>
        <translation>Le sue righe si leggono una a una: le frecce ne segnano una, Invio apre il suo verso. + e - ingrandiscono e riducono, Ctrl e le frecce spostano la pagina, Pag su e Pag giù voltano la carta.</translation>
    </message>
</context>
<context>
    <name>corvane::FacsimilesDialog</name>
    <message>
        <source>Facsimiles</source>
        <translation>Facsimili</translation>
    </message>
    <message>
        <source>For each witness, a folder of folio images (4r.jpg, 4r.png, 4r.tif… and an optional zones.txt) or a IIIF Presentation 3 manifest (a file or an http(s) address). A witness without a choice uses the demo facsimiles, if any.</source>
        <translation>Per ogni testimone, una cartella di immagini delle carte (4r.jpg, 4r.png, 4r.tif… e un zones.txt facoltativo) oppure un manifesto IIIF Presentation 3 (un file o un indirizzo http(s)). Un testimone senza scelta usa i facsimili dimostrativi, se ce ne sono.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Manifest</source>
        <translation>Manifesto</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Manifest of %1</source>
        <translation>Manifesto di %1</translation>
    </message>
    <message>
        <source>IIIF manifests (*.json);;All files (*)</source>
        <translation>Manifesti IIIF (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Folio images of %1</source>
        <translation>Immagini delle carte di %1</translation>
    </message>
    <message>
        <source>Facsimile of %1</source>
        <translation>Facsimile di %1</translation>
    </message>
    <message>
        <source>Folder or manifest of %1</source>
        <translation>Cartella o manifesto di %1</translation>
    </message>
    <message>
        <source>Choose the folder or manifest of %1</source>
        <translation>Scegliere la cartella o il manifesto di %1</translation>
    </message>
</context>
<context>
    <name>corvane::KwicTableModel</name>
    <message>
        <source>%1 %2, laisse %3</source>
        <translation>%1 %2, lassa %3</translation>
    </message>
    <message>
        <source>, v. %1</source>
        <translation>, v. %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Occorrenza</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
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
        <translation>1ª parola prima</translation>
    </message>
    <message>
        <source>2nd word before</source>
        <translation>2ª parola prima</translation>
    </message>
    <message>
        <source>3rd word before</source>
        <translation>3ª parola prima</translation>
    </message>
    <message>
        <source>1st word after</source>
        <translation>1ª parola dopo</translation>
    </message>
    <message>
        <source>2nd word after</source>
        <translation>2ª parola dopo</translation>
    </message>
    <message>
        <source>3rd word after</source>
        <translation>3ª parola dopo</translation>
    </message>
    <message>
        <source>Witness</source>
        <translation>Testimone</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Witnesses</source>
        <translation>Testimoni</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy the selected rows (or all) as tab-separated text</source>
        <translation>Copia le righe selezionate (o tutte) come testo separato da tabulazioni</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Save the rows shown as CSV or TSV (UTF-8)</source>
        <translation>Salva le righe mostrate come CSV o TSV (UTF-8)</translation>
    </message>
    <message>
        <source>No occurrence in these witnesses.</source>
        <translation>Nessuna occorrenza in questi testimoni.</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrence(s)</source>
        <translation>
            <numerusform>%n occorrenza</numerusform>
            <numerusform>%n occorrenze</numerusform>
        </translation>
    </message>
    <message>
        <source>per witness: %1</source>
        <translation>per testimone: %1</translation>
    </message>
    <message>
        <source>per spelling: %1</source>
        <translation>per grafia: %1</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, separato da virgole (*.csv)</translation>
    </message>
    <message>
        <source>TSV, tab-separated (*.tsv *.txt)</source>
        <translation>TSV, separato da tabulazioni (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>Export the concordance</source>
        <translation>Esporta la concordanza</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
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
        <translation>Vista sinottica</translation>
    </message>
    <message>
        <source>Export Synopsis…</source>
        <translation>Esporta la sinossi…</translation>
    </message>
    <message>
        <source>Map of the Poem</source>
        <translation>Mappa del poema</translation>
    </message>
    <message>
        <source>Export Map…</source>
        <translation>Esporta la mappa…</translation>
    </message>
    <message>
        <source>Export Apparatus…</source>
        <translation>Esporta l&apos;apparato…</translation>
    </message>
    <message>
        <source>Tradition Measured…</source>
        <translation>Misura della tradizione…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Anteprima di stampa…</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Esporta in PDF…</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>取り消す</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>カット</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>すべてを選択</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>すべての写本を検索…</source>
        <translation>Cerca in tutti i manoscritti…</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Aggiungi nota</translation>
    </message>
    <message>
        <source>Add Bookmark…</source>
        <translation>Aggiungi segnalibro…</translation>
    </message>
    <message>
        <source>Notes Panel</source>
        <translation>Pannello delle note</translation>
    </message>
    <message>
        <source>Bookmarks…</source>
        <translation>Segnalibri…</translation>
    </message>
    <message>
        <source>Reading Lists…</source>
        <translation>Elenchi di lettura…</translation>
    </message>
    <message>
        <source>Export Notes…</source>
        <translation>Esporta le note…</translation>
    </message>
    <message>
        <source>Import Notes…</source>
        <translation>Importa note…</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>As Designed</source>
        <translation>Come progettato</translation>
    </message>
    <message>
        <source>Facsimile</source>
        <translation>Facsimile</translation>
    </message>
    <message>
        <source>Facsimiles…</source>
        <translation>Facsimili…</translation>
    </message>
</context>
<context>
    <name>corvane::MainWindow</name>
    <message>
        <source>Export Apparatus</source>
        <translation>Esporta l&apos;apparato</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Laisse</source>
        <translation>Lassa</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manoscritto</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edizione</translation>
    </message>
    <message>
        <source>Laisse/Verse</source>
        <translation>Lassa/Verso</translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Carattere: </translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copia la selezione</translation>
    </message>
    <message>
        <source>Prevous Laisse</source>
        <translation>Lassa precedente</translation>
    </message>
    <message>
        <source>Next Laisse</source>
        <translation>Lassa seguente</translation>
    </message>
    <message>
        <source>Correspondence list %1</source>
        <translation>Lista di corrispondenza %1</translation>
    </message>
    <message>
        <source>Laisses at the same place in other witnesses; a click shows one. Ctrl+C copies the selected row.</source>
        <translation>Lasse nello stesso luogo in altri testimoni; un clic ne mostra una. Ctrl+C copia la riga selezionata.</translation>
    </message>
    <message>
        <source>Title of correspondence list %1</source>
        <translation>Titolo della lista di corrispondenza %1</translation>
    </message>
    <message>
        <source>The correspondence table this list shows</source>
        <translation>La tavola di corrispondenza mostrata da questa lista</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Export Map</source>
        <translation>Esporta la mappa</translation>
    </message>
    <message>
        <source>No data set is loaded.</source>
        <translation>Nessun corpus di dati caricato.</translation>
    </message>
    <message>
        <source>No data set is loaded: %1 could not be read.</source>
        <translation>Nessun corpus di dati caricato: %1 non si può leggere.</translation>
    </message>
    <message>
        <source>Corvane looks for a file named Data.zip in these folders, in this order: %1. Put an intact Data.zip in one of them and start Corvane again.</source>
        <translation>Corvane cerca un file chiamato Data.zip in queste cartelle, in quest&apos;ordine: %1. Mettere un Data.zip integro in una di esse e riavviare Corvane.</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Aggiungi segnalibro</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Etichetta:</translation>
    </message>
    <message>
        <source>This verse has a note (Notes panel: Ctrl+Shift+O)</source>
        <translation>Questo verso ha una nota (pannello delle note: Ctrl+Maiusc+O)</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <translation>Esporta le note</translation>
    </message>
    <message>
        <source>JSON (*.json);;CSV (*.csv);;TEI (*.xml)</source>
        <translation>JSON (*.json);;CSV (*.csv);;TEI (*.xml)</translation>
    </message>
    <message>
        <source>Import Notes</source>
        <translation>Importa note</translation>
    </message>
    <message>
        <source>Added %1, updated %2, unchanged %3.</source>
        <translation>Aggiunte %1, aggiornate %2, invariate %3.</translation>
    </message>
    <message>
        <source>Changed on both sides, both kept: %1</source>
        <translation>Modificate da entrambe le parti, conservate entrambe: %1</translation>
    </message>
    <message>
        <source>This view shows nothing to print yet.</source>
        <translation>Questa vista non ha ancora nulla da stampare.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The choice of language could not be saved: %1</source>
        <translation>Non è stato possibile salvare la scelta della lingua: %1</translation>
    </message>
    <message>
        <source>The language chosen shows from the next start of Corvane.</source>
        <translation>La lingua scelta appare al prossimo avvio di Corvane.</translation>
    </message>
    <message>
        <source>Facsimiles</source>
        <translation>Facsimili</translation>
    </message>
    <message>
        <source>Notes exports (*.json *.csv *.xml *.tei);;JSON (*.json);;CSV (*.csv);;TEI (*.xml *.tei)</source>
        <translation>Esportazioni di note (*.json *.csv *.xml *.tei);;JSON (*.json);;CSV (*.csv);;TEI (*.xml *.tei)</translation>
    </message>
    <message>
        <source>Nothing was imported: there is no notes database.</source>
        <translation>Non è stato importato nulla: non esiste una base di note.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Non è stato importato nulla: %1</translation>
    </message>
</context>
<context>
    <name>corvane::MapWindow</name>
    <message>
        <source>Corvane : map of the poem</source>
        <translation>Corvane: mappa del poema</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Whole poem</source>
        <translation>Poema intero</translation>
    </message>
    <message>
        <source>Export map…</source>
        <translation>Esporta la mappa…</translation>
    </message>
    <message>
        <source>Wheel: zoom · drag: pan · hover: numbers · click: open the laisse · arrow keys: move to a laisse · Return: open it</source>
        <translation>Rotella: zoom · trascinare: spostare · passaggio: numeri · clic: aprire la lassa · frecce: andare a una lassa · Invio: aprirla</translation>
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
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>◀ Back</source>
        <translation>◀ Indietro</translation>
    </message>
    <message>
        <source>Go back to the place read before</source>
        <translation>Torna al luogo letto prima</translation>
    </message>
    <message>
        <source>Forward ▶</source>
        <translation>Avanti ▶</translation>
    </message>
    <message>
        <source>Go forward again to the place left with Back</source>
        <translation>Vai di nuovo avanti al luogo lasciato con Indietro</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>Dove si è</translation>
    </message>
    <message>
        <source>The witness, the laisse in its own and in Dravelle&apos;s numbering, and the verses the text list shows</source>
        <translation>Il testimone, la lassa nella numerazione propria e in quella di Dravelle, e i versi mostrati dalla lista del testo</translation>
    </message>
</context>
<context>
    <name>corvane::NotesDock</name>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Search the notes and their tags</source>
        <translation>Cerca nelle note e nelle loro etichette</translation>
    </message>
    <message>
        <source>The note, in Markdown: *italic*, **bold**, - lists</source>
        <translation>La nota, in Markdown: *corsivo*, **grassetto**, - elenchi</translation>
    </message>
    <message>
        <source>Tags, separated by commas</source>
        <translation>Etichette, separate da virgole</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save the note (Ctrl+S)</source>
        <translation>Salva la nota (Ctrl+S)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Notes that match</source>
        <translation>Note corrispondenti</translation>
    </message>
    <message>
        <source>No laisse shown</source>
        <translation>Nessuna lassa mostrata</translation>
    </message>
    <message>
        <source>Notes on %1 laisse %2</source>
        <translation>Note su %1 lassa %2</translation>
    </message>
    <message>
        <source>Search the notes</source>
        <translation>Cerca nelle note</translation>
    </message>
    <message>
        <source>The note as it reads</source>
        <translation>La nota come si legge</translation>
    </message>
    <message>
        <source>The note, in Markdown</source>
        <translation>La nota, in Markdown</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichette</translation>
    </message>
</context>
<context>
    <name>corvane::NotesResultsTree</name>
    <message>
        <source>Place</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>corvane::PlacesWindow</name>
    <message>
        <source>Bookmarks and Reading Lists</source>
        <translation>Segnalibri ed elenchi di lettura</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>New Reading List</source>
        <translation>Nuovo elenco di lettura</translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation>Nome dell&apos;elenco:</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Elimina l&apos;elenco</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Open in Order</source>
        <translation>Apri in ordine</translation>
    </message>
    <message>
        <source>Reading Lists</source>
        <translation>Elenchi di lettura</translation>
    </message>
    <message>
        <source>&amp;New List…</source>
        <translation>&amp;Nuovo elenco…</translation>
    </message>
    <message>
        <source>&amp;Add Place Read</source>
        <translation>&amp;Aggiungi il luogo letto</translation>
    </message>
</context>
<context>
    <name>corvane::ReadingSession</name>
    <message>
        <source>No data set is loaded</source>
        <translation>Nessun corpus di dati caricato</translation>
    </message>
    <message>
        <source>No laisse shown</source>
        <translation>Nessuna lassa mostrata</translation>
    </message>
    <message>
        <source>Witness %1, laisse %2</source>
        <translation>Testimone %1, lassa %2</translation>
    </message>
    <message>
        <source> (no Dravelle number)</source>
        <translation> (senza numero Dravelle)</translation>
    </message>
    <message>
        <source> (Dravelle %1)</source>
        <translation> (Dravelle %1)</translation>
    </message>
    <message>
        <source>, verse %1</source>
        <translation>, verso %1</translation>
    </message>
    <message>
        <source>, verses %1–%2</source>
        <translation>, versi %1–%2</translation>
    </message>
    <message>
        <source>This is the text of ms. </source>
        <translation>Questo è il testo del ms. </translation>
    </message>
    <message>
        <source>1: Row data.</source>
        <translation>1: Dati grezzi.</translation>
    </message>
    <message>
        <source>2: Remove markings.</source>
        <translation>2: Senza i segni.</translation>
    </message>
    <message>
        <source>3: Arrange for citation.</source>
        <translation>3: Disposto per la citazione.</translation>
    </message>
    <message>
        <source>You can get the laisse text from laisse of verse number.</source>
        <translation>Il testo della lassa si ottiene dal numero di lassa o di verso.</translation>
    </message>
    <message>
        <source>No data set is loaded: there is nothing to read.</source>
        <translation>Nessun corpus di dati caricato: non c&apos;è nulla da leggere.</translation>
    </message>
    <message>
        <source>名称未設定</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Verse %1 does not exist.</source>
        <translation>Il verso %1 non esiste.</translation>
    </message>
    <message>
        <source>Laisse %1 does not exist.</source>
        <translation>La lassa %1 non esiste.</translation>
    </message>
    <message>
        <source>Sorry, the text of %1 is not yet available.</source>
        <translation>Il testo di %1 purtroppo non è ancora disponibile.</translation>
    </message>
    <message>
        <source>The text of %1 cannot be read: %2</source>
        <translation>Il testo di %1 non si può leggere: %2</translation>
    </message>
    <message>
        <source>Electronic Edition</source>
        <translation>Ed. elettronica</translation>
    </message>
    <message>
        <source>Laisse</source>
        <translation>Lassa</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Verso</translation>
    </message>
</context>
<context>
    <name>corvane::SearchDock</name>
    <message>
        <source>Search every witness</source>
        <translation>Cerca in tutti i testimoni</translation>
    </message>
    <message>
        <source>Words, &quot;a phrase&quot;, prefix*, AND, OR, NOT, NEAR(…)</source>
        <translation>Parole, &quot;una frase&quot;, prefisso*, AND, OR, NOT, NEAR(…)</translation>
    </message>
    <message>
        <source>Spelling variants</source>
        <translation>Varianti grafiche</translation>
    </message>
    <message>
        <source>Fold Old French spelling variants: u/v, i/j/y, c/k/qu, doubled consonants, final -z/-x/-s, initial h</source>
        <translation>Unificare le varianti grafiche dell&apos;antico francese: u/v, i/j/y, c/k/qu, consonanti doppie, -z/-x/-s finali, h iniziale</translation>
    </message>
    <message>
        <source>Witnesses</source>
        <translation>Testimoni</translation>
    </message>
    <message>
        <source>Indexing the witnesses… %p%</source>
        <translation>Indicizzazione dei testimoni… %p%</translation>
    </message>
    <message>
        <source>&amp;Verses</source>
        <translation>&amp;Versi</translation>
    </message>
    <message>
        <source>&amp;Keyword in context</source>
        <translation>&amp;Parola chiave nel contesto</translation>
    </message>
    <message>
        <source>The search index could not be built.</source>
        <translation>Non è stato possibile costruire l&apos;indice di ricerca.</translation>
    </message>
    <message>
        <source>No data set is loaded.</source>
        <translation>Nessun corpus di dati caricato.</translation>
    </message>
    <message>
        <source>The search runs as soon as the witnesses are indexed.</source>
        <translation>La ricerca parte appena i testimoni sono indicizzati.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message numerus="yes">
        <source>%n verse(s) found so far; searching on…</source>
        <translation>
            <numerusform>%n verso trovato finora; la ricerca continua…</numerusform>
            <numerusform>%n versi trovati finora; la ricerca continua…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verse(s) found</source>
        <translation>
            <numerusform>%n verso trovato</numerusform>
            <numerusform>%n versi trovati</numerusform>
        </translation>
    </message>
    <message>
        <source>(the first %1 listed)</source>
        <translation>(elencati i primi %1)</translation>
    </message>
    <message>
        <source>Search every witness for</source>
        <translation>Cerca in tutti i testimoni</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Verses found</source>
        <translation>Versi trovati</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Search the texts of the witnesses, or your notes and their tags</source>
        <translation>Cerca nei testi dei testimoni, o nelle note personali e nelle loro etichette</translation>
    </message>
    <message>
        <source>Words of your notes or tags, &quot;a phrase&quot;, prefix*, AND, OR, NOT</source>
        <translation>Parole delle note o delle etichette, &quot;una frase&quot;, prefisso*, AND, OR, NOT</translation>
    </message>
    <message>
        <source>There is no notes database to search.</source>
        <translation>Non esiste una base di note in cui cercare.</translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) found</source>
        <translation>
            <numerusform>%n nota trovata</numerusform>
            <numerusform>%n note trovate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>More than %n notes found (the latest changed listed)</source>
        <translation>
            <numerusform>Più di %n nota trovata (elencate le ultime modificate)</numerusform>
            <numerusform>Più di %n note trovate (elencate le ultime modificate)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::SearchResultsTree</name>
    <message>
        <source>Witness</source>
        <translation>Testimone</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Laisse</source>
        <translation>Lassa</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Rif.</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Ref. verse</source>
        <translation>Verso rif.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message numerus="yes">
        <source>Outside the reference edition (%n verses)</source>
        <translation>
            <numerusform>Fuori dall&apos;edizione di riferimento (%n verso)</numerusform>
            <numerusform>Fuori dall&apos;edizione di riferimento (%n versi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Laisse %1 (%n verses)</source>
        <translation>
            <numerusform>Lassa %1 (%n verso)</numerusform>
            <numerusform>Lassa %1 (%n versi)</numerusform>
        </translation>
    </message>
    <message>
        <source>Witness %1, laisse %2, verse %3: %4. Found: %5</source>
        <translation>Testimone %1, lassa %2, verso %3: %4. Trovato: %5</translation>
    </message>
</context>
<context>
    <name>corvane::StartupProgressWindow</name>
    <message>
        <source>Corvane is starting</source>
        <translation>Avvio di Corvane</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Avvio…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>corvane::SynopsisLegend</name>
    <message>
        <source>Legend of the marks</source>
        <translation>Legenda dei segni</translation>
    </message>
</context>
<context>
    <name>corvane::SynopsisWindow</name>
    <message>
        <source>Synoptic View</source>
        <translation>Vista sinottica</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>The witness the others are compared with</source>
        <translation>Il testimone con cui si confrontano gli altri</translation>
    </message>
    <message>
        <source>Witness looked up</source>
        <translation>Testimone consultato</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostra:</translation>
    </message>
    <message>
        <source>Wrap verses</source>
        <translation>A capo nei versi</translation>
    </message>
    <message>
        <source>Wrap long verses within their column, the columns sharing the window&apos;s width</source>
        <translation>Manda a capo i versi lunghi nella loro colonna; le colonne si dividono la larghezza della finestra</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Look up a laisse in the main window to see it in every witness.</source>
        <translation>Consultare una lassa nella finestra principale per vederla in ogni testimone.</translation>
    </message>
    <message>
        <source>Building the synopsis of laisse %1 of %2…</source>
        <translation>Costruzione della sinossi della lassa %1 di %2…</translation>
    </message>
    <message>
        <source>Laisse %1 of %2 in every witness; compared with %3.</source>
        <translation>Lassa %1 di %2 in ogni testimone; confronto con %3.</translation>
    </message>
    <message>
        <source>fol. %1, laisse %2, verse %3</source>
        <translation>c. %1, lassa %2, verso %3</translation>
    </message>
    <message>
        <source>There is no synopsis to export.</source>
        <translation>Non c&apos;è alcuna sinossi da esportare.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>TEI P5 document (*.xml)</source>
        <translation>Documento TEI P5 (*.xml)</translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation>Pagina HTML (*.html)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Export Synopsis</source>
        <translation>Esporta la sinossi</translation>
    </message>
    <message>
        <source>Page &amp;images</source>
        <translation>&amp;Immagini delle pagine</translation>
    </message>
    <message>
        <source>Each verse&apos;s line cut from its folio, under its text</source>
        <translation>La riga di ogni verso ritagliata dalla sua carta, sotto il suo testo</translation>
    </message>
    <message>
        <source>Synopsis: one column per witness, one row per aligned verse</source>
        <translation>Sinossi: una colonna per testimone, una riga per verso allineato</translation>
    </message>
    <message>
        <source>%1: no verse here</source>
        <translation>%1: nessun verso qui</translation>
    </message>
</context>
<context>
    <name>corvane::ToolWindow</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>corvane::TraditionWindow</name>
    <message>
        <source>Corvane : the tradition measured</source>
        <translation>Corvane: la tradizione misurata</translation>
    </message>
    <message>
        <source>last</source>
        <translation>ultima</translation>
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
        <translation>Conta le differenze grafiche</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Show on the &amp;map</source>
        <translation>Mostra sulla &amp;mappa</translation>
    </message>
    <message>
        <source>Laisses</source>
        <translation>Lasse</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Albero</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Almeno</translation>
    </message>
    <message>
        <source>Collating every place of the range…</source>
        <translation>Collazione di ogni luogo dell&apos;intervallo…</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 and %2: %3 shared units, %4 differing in substance, %5 in spelling only; %6 units only in %1, %7 only in %2</source>
        <translation>%1 e %2: %3 unità comuni, %4 divergenti nella sostanza, %5 solo nella grafia; %6 unità solo in %1, %7 solo in %2</translation>
    </message>
    <message>
        <source>%1 places collated.</source>
        <translation>%1 luoghi collazionati.</translation>
    </message>
    <message>
        <source>Too few shared places for the tree: %1.</source>
        <translation>Troppo pochi luoghi comuni per l&apos;albero: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n place(s) passed over.</source>
        <translation>
            <numerusform>%n luogo saltato.</numerusform>
            <numerusform>%n luoghi saltati.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (*.%2)</source>
        <translation>%1 (*.%2)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Give the file one of the suffixes offered.</source>
        <translation>Dare al file uno dei suffissi proposti.</translation>
    </message>
    <message>
        <source>First laisse</source>
        <translation>Prima lassa</translation>
    </message>
    <message>
        <source>Last laisse</source>
        <translation>Ultima lassa</translation>
    </message>
    <message>
        <source>Tree method</source>
        <translation>Metodo dell&apos;albero</translation>
    </message>
    <message>
        <source>Window, in laisses</source>
        <translation>Finestra, in lasse</translation>
    </message>
    <message>
        <source>At least, shared units a pair needs</source>
        <translation>Almeno: unità comuni necessarie a una coppia</translation>
    </message>
    <message>
        <source>Distances between the witnesses</source>
        <translation>Distanze tra i testimoni</translation>
    </message>
    <message>
        <source>Tree of the witnesses</source>
        <translation>Albero dei testimoni</translation>
    </message>
</context>
<context>
    <name>corvane::TreeCanvas</name>
    <message>
        <source>Root, over %1</source>
        <translation>Radice, sopra %1</translation>
    </message>
    <message>
        <source>Witness %1, branch %2</source>
        <translation>Testimone %1, ramo %2</translation>
    </message>
    <message>
        <source>Group of %1, branch %2</source>
        <translation>Gruppo di %1, ramo %2</translation>
    </message>
    <message>
        <source>Tree of the witnesses</source>
        <translation>Albero dei testimoni</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Reader and concordance for the manuscripts of an epic poem.</source>
        <translation>Lettore e concordanza dei manoscritti di un poema epico.</translation>
    </message>
    <message>
        <source>corvane takes no arguments; see corvane --help</source>
        <translation>corvane non accetta argomenti; vedere corvane --help</translation>
    </message>
</context>
</TS>
