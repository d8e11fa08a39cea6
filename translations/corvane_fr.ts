<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Apparatus</name>
    <message>
        <source>The text of laisse %1 of %2 cannot be read.</source>
        <translation>Le texte de la laisse %1 de %2 est illisible.</translation>
    </message>
    <message>
        <source>The range of laisses is empty (from %1 to %2).</source>
        <translation>L&apos;intervalle de laisses est vide (de %1 à %2).</translation>
    </message>
    <message>
        <source>There is no witness %1.</source>
        <translation>Il n&apos;y a pas de témoin %1.</translation>
    </message>
    <message>
        <source>%1 has no laisse numbered %2 to %3 in the reference numbering.</source>
        <translation>%1 n&apos;a aucune laisse numérotée de %2 à %3 dans la numérotation de référence.</translation>
    </message>
    <message>
        <source>%1 has no laisse numbered %2 to %3.</source>
        <translation>%1 n&apos;a aucune laisse numérotée de %2 à %3.</translation>
    </message>
</context>
<context>
    <name>ApparatusExport</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>ApparatusPdf</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the PDF could not be started.</source>
        <translation>Impossible d&apos;écrire %1 : le PDF n&apos;a pas pu être commencé.</translation>
    </message>
    <message>
        <source>Cannot write %1: no new page.</source>
        <translation>Impossible d&apos;écrire %1 : pas de nouvelle page.</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>%1 error(s), %2 warning(s)</source>
        <translation>%1 erreur(s), %2 avertissement(s)</translation>
    </message>
    <message>
        <source>Checks the data set and reports every inconsistency, one per line.</source>
        <translation>Vérifie le jeu de données et signale chaque incohérence, une par ligne.</translation>
    </message>
    <message>
        <source>Reads the data set as the reader does and prints one line per finding,
FILE:LINE: severity: message, then a summary. An error is something a
reader will see as a wrong or missing result, a warning data that is
unusual but works. Exit status: 0 no error, 1 errors, 2 the data set
cannot be read at all.
</source>
        <translation>Lit le jeu de données comme le lecteur et affiche une ligne par constat,
FILE:LINE: gravité: message, puis un bilan. Une erreur est ce qu&apos;un
lecteur verra comme un résultat faux ou manquant ; un avertissement, une donnée
inhabituelle mais qui fonctionne. Code de sortie : 0 aucune erreur, 1 erreurs,
2 jeu de données illisible.
</translation>
    </message>
    <message>
        <source>print one JSON object per finding</source>
        <translation>afficher un objet JSON par constat</translation>
    </message>
    <message>
        <source>corvane-cli check: %1</source>
        <translation>corvane-cli check : %1</translation>
    </message>
</context>
<context>
    <name>Correspondance</name>
    <message>
        <source>Too large to show: %1 %2 stands in %3 rows of table %4, which has %5 columns (more than %6 groups of laisses).</source>
        <translation>Trop grand pour être affiché : %1 %2 figure dans %3 lignes de la table %4, qui a %5 colonnes (plus de %6 groupes de laisses).</translation>
    </message>
</context>
<context>
    <name>CorvaneCli</name>
    <message>
        <source>the base witness</source>
        <translation>le témoin de base</translation>
    </message>
    <message>
        <source>siglum</source>
        <translation>sigle</translation>
    </message>
    <message>
        <source>the first laisse</source>
        <translation>la première laisse</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>the last laisse</source>
        <translation>la dernière laisse</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>N and M are in the reference edition&apos;s numbering</source>
        <translation>N et M suivent la numérotation de l&apos;édition de référence</translation>
    </message>
    <message>
        <source>a negative apparatus: only the dissenting witnesses are listed</source>
        <translation>un apparat négatif : seuls les témoins divergents sont cités</translation>
    </message>
    <message>
        <source>second-tier (the default) or omit: the orthographic variants</source>
        <translation>second-tier (par défaut) ou omit : les variantes graphiques</translation>
    </message>
    <message>
        <source>tier</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>tex, tex-body, tei, pdf or html</source>
        <translation>tex, tex-body, tei, pdf ou html</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>the file to write</source>
        <translation>le fichier à écrire</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Writes the critical text of a range of laisses with its apparatus of variants.</source>
        <translation>Écrit le texte critique d&apos;un intervalle de laisses avec son apparat des variantes.</translation>
    </message>
    <message>
        <source>The base&apos;s verses are the critical text; every place where another witness reads otherwise is a note: other words (main apparatus), other spellings (second apparatus, or left out), verses omitted (om.), added (add.), moved (transp.), lacunae (deest), fragments beginning and ending (inc., des.). Formats: tex (a whole document for lualatex or xelatex with reledmac), tex-body (the numbered text alone), tei (TEI P5 critical apparatus), pdf, html. A range that names no laisse of the base, or an unknown base, exits with status 2 and writes nothing.
</source>
        <translation>Les vers du témoin de base forment le texte critique ; chaque lieu où un autre témoin lit autrement est une note : autres mots (apparat principal), autres graphies (second apparat, ou omises), vers omis (om.), ajoutés (add.), déplacés (transp.), lacunes (deest), fragments commençant et finissant (inc., des.). Formats : tex (un document complet pour lualatex ou xelatex avec reledmac), tex-body (le texte numéroté seul), tei (apparat critique TEI P5), pdf, html. Un intervalle qui ne nomme aucune laisse du témoin de base, ou un témoin de base inconnu, termine avec le code 2 et n&apos;écrit rien.
</translation>
    </message>
    <message>
        <source>apparatus: --from and --to must be laisse numbers (1 or more)</source>
        <translation>apparatus : --from et --to doivent être des numéros de laisse (1 ou plus)</translation>
    </message>
    <message>
        <source>apparatus: the range is empty (--from %1 is after --to %2)</source>
        <translation>apparatus : l&apos;intervalle est vide (--from %1 vient après --to %2)</translation>
    </message>
    <message>
        <source>apparatus: unknown --orthographic %1 (second-tier or omit)</source>
        <translation>apparatus : --orthographic %1 inconnu (second-tier ou omit)</translation>
    </message>
    <message>
        <source>apparatus: unknown format %1 (%2)</source>
        <translation>apparatus : format %1 inconnu (%2)</translation>
    </message>
    <message>
        <source>apparatus: --out names no file</source>
        <translation>apparatus : --out ne nomme aucun fichier</translation>
    </message>
    <message>
        <source>corvane-cli: no data set was loaded</source>
        <translation>corvane-cli : aucun jeu de données n&apos;a été chargé</translation>
    </message>
    <message>
        <source>Wrote %1: %2 laisses, %3 notes</source>
        <translation>%1 écrit : %2 laisses, %3 notes</translation>
    </message>
    <message>
        <source>read the extracted data folder DIR (the folder &quot;Data&quot; itself)</source>
        <translation>lire le dossier de données extrait DIR (le dossier « Data » lui-même)</translation>
    </message>
    <message>
        <source>extract FILE instead of the Data.zip beside the program</source>
        <translation>extraire FILE au lieu du Data.zip placé à côté du programme</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>afficher ce texte</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>afficher la version du programme</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande %1 inconnue</translation>
    </message>
    <message>
        <source>--data and --archive cannot be given together</source>
        <translation>--data et --archive ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>an empty path was given</source>
        <translation>un chemin vide a été donné</translation>
    </message>
    <message>
        <source>Reads Corvane&apos;s data set without a window: every command runs on the same core as the reader.</source>
        <translation>Lit le jeu de données de Corvane sans fenêtre : chaque commande s&apos;exécute sur le même noyau que le lecteur.</translation>
    </message>
    <message>
        <source>one of the commands below</source>
        <translation>une des commandes ci-dessous</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>corvane-cli COMMAND --help tells more of each command.</source>
        <translation>corvane-cli COMMAND --help en dit plus sur chaque commande.</translation>
    </message>
    <message>
        <source>Cannot find the archive %1.</source>
        <translation>Archive %1 introuvable.</translation>
    </message>
    <message>
        <source>one line per occurrence with its context (keyword in context)</source>
        <translation>une ligne par occurrence avec son contexte (mot-clé en contexte)</translation>
    </message>
    <message>
        <source>with --kwic: N words of context on either side (default 5)</source>
        <translation>avec --kwic : N mots de contexte de chaque côté (5 par défaut)</translation>
    </message>
    <message>
        <source>with --kwic: left1|left2|left3|right1|right2|right3|witness|place (default place)</source>
        <translation>avec --kwic : left1|left2|left3|right1|right2|right3|witness|place (place par défaut)</translation>
    </message>
    <message>
        <source>with --kwic: print the occurrences per witness and per spelling</source>
        <translation>avec --kwic : afficher les occurrences par témoin et par graphie</translation>
    </message>
    <message>
        <source>with --kwic: json (default), csv or tsv</source>
        <translation>avec --kwic : json (par défaut), csv ou tsv</translation>
    </message>
    <message>
        <source>search: --%1 goes with --kwic</source>
        <translation>search : --%1 va avec --kwic</translation>
    </message>
    <message>
        <source>search: unknown sort %1 (left1, left2, left3, right1, right2, right3, witness or place)</source>
        <translation>search : tri %1 inconnu (left1, left2, left3, right1, right2, right3, witness ou place)</translation>
    </message>
    <message>
        <source>search: unknown format %1 (json, csv or tsv)</source>
        <translation>search : format %1 inconnu (json, csv ou tsv)</translation>
    </message>
    <message>
        <source>With --kwic, each occurrence prints the verse&apos;s fields followed by &quot;left&quot; (the words before, at most N), &quot;match&quot; (the matched text, markings removed) and &quot;right&quot; (the words after). A word is a run of letters: &quot;l&apos;escu&quot; is &quot;l&quot; then &quot;escu&quot;. --sort orders by the first, second or third word before or after, by witness or by place, comparing words folded for case, diacritics and markings in code-point order. --format csv or tsv prints the same as a table (UTF-8; columns witness, folio, laisse, reference, reference_verse, verse, left, match, right). --counts prints instead the occurrences per witness and per spelling.</source>
        <translation>Avec --kwic, chaque occurrence affiche les champs du vers suivis de « left » (les mots qui précèdent, N au plus), « match » (le texte trouvé, sans les marques de transcription) et « right » (les mots qui suivent). Un mot est une suite de lettres : « l&apos;escu » donne « l » puis « escu ». --sort trie par le premier, deuxième ou troisième mot avant ou après, par témoin ou par lieu, en comparant les mots sans casse, diacritiques ni marques, dans l&apos;ordre des points de code. --format csv ou tsv affiche la même chose sous forme de tableau (UTF-8 ; colonnes witness, folio, laisse, reference, reference_verse, verse, left, match, right). --counts affiche à la place les occurrences par témoin et par graphie.</translation>
    </message>
    <message>
        <source>svg or png (default: from the suffix of the --out file)</source>
        <translation>svg ou png (par défaut : d&apos;après le suffixe du fichier --out)</translation>
    </message>
    <message>
        <source>width in pixels</source>
        <translation>largeur en pixels</translation>
    </message>
    <message>
        <source>Writes the map of the poem (every witness against the places of the poem) as SVG or PNG.</source>
        <translation>Écrit la carte du poème (chaque témoin face aux lieux du poème) en SVG ou PNG.</translation>
    </message>
    <message>
        <source>One band per witness of the correspondence tables: its laisses at their places (gaps are lacunae) above the same laisses in its own order; crossing links mark transpositions. The SVG has a &lt;title&gt; for each band. Widths: %1 to %2 pixels.
</source>
        <translation>Une bande par témoin des tables de correspondance : ses laisses à leur place (les vides sont des lacunes) au-dessus des mêmes laisses dans son ordre propre ; les liens qui se croisent marquent les transpositions. Le SVG a un &lt;title&gt; pour chaque bande. Largeurs : de %1 à %2 pixels.
</translation>
    </message>
    <message>
        <source>map: --out FILE is required</source>
        <translation>map : --out FILE est obligatoire</translation>
    </message>
    <message>
        <source>map: unknown format %1 (svg or png)</source>
        <translation>map : format %1 inconnu (svg ou png)</translation>
    </message>
    <message>
        <source>map: give --format svg|png, or an --out file ending in .svg or .png</source>
        <translation>map : donnez --format svg|png, ou un fichier --out se terminant par .svg ou .png</translation>
    </message>
    <message>
        <source>map: --width must be a whole number from %1 to %2</source>
        <translation>map : --width doit être un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>map: no data set is loaded</source>
        <translation>map : aucun jeu de données n&apos;est chargé</translation>
    </message>
    <message>
        <source>Wrote %1: %2 witnesses over %3 places, %4 × %5 pixels</source>
        <translation>%1 écrit : %2 témoins sur %3 lieux, %4 × %5 pixels</translation>
    </message>
    <message>
        <source>map: %1</source>
        <translation>map : %1</translation>
    </message>
    <message>
        <source>there is no witness %1</source>
        <translation>il n&apos;y a pas de témoin %1</translation>
    </message>
    <message>
        <source>%1 has no laisse %2</source>
        <translation>%1 n&apos;a pas de laisse %2</translation>
    </message>
    <message>
        <source>%1 has no verse %2</source>
        <translation>%1 n&apos;a pas de vers %2</translation>
    </message>
    <message>
        <source>Adds, lists, searches, exports and imports the scholar&apos;s notes.</source>
        <translation>Ajoute, liste, cherche, exporte et importe les notes du chercheur.</translation>
    </message>
    <message>
        <source>use the notes database FILE</source>
        <translation>utiliser la base de notes FILE</translation>
    </message>
    <message>
        <source>the witness S</source>
        <translation>le témoin S</translation>
    </message>
    <message>
        <source>verse N (own numbering)</source>
        <translation>vers N (numérotation propre)</translation>
    </message>
    <message>
        <source>the last verse M of a range</source>
        <translation>le dernier vers M d&apos;un intervalle</translation>
    </message>
    <message>
        <source>laisse N of the witness (own numbering)</source>
        <translation>laisse N du témoin (numérotation propre)</translation>
    </message>
    <message>
        <source>laisse N of the reference numbering</source>
        <translation>laisse N de la numérotation de référence</translation>
    </message>
    <message>
        <source>a tag (may be repeated)</source>
        <translation>une étiquette (peut être répétée)</translation>
    </message>
    <message>
        <source>one JSON object per note and line</source>
        <translation>un objet JSON par note et par ligne</translation>
    </message>
    <message>
        <source>export format: json, csv or tei</source>
        <translation>format d&apos;export : json, csv ou tei</translation>
    </message>
    <message>
        <source>the file to export to</source>
        <translation>le fichier vers lequel exporter</translation>
    </message>
    <message>
        <source>notes: an action is needed: %1</source>
        <translation>notes : une action est nécessaire : %1</translation>
    </message>
    <message>
        <source>notes %1: %2 argument(s) expected</source>
        <translation>notes %1 : %2 argument(s) attendu(s)</translation>
    </message>
    <message>
        <source>notes: --notes needs a file</source>
        <translation>notes : --notes demande un fichier</translation>
    </message>
    <message>
        <source>notes add: give one of --verse, --laisse and --reference</source>
        <translation>notes add : donnez l&apos;une des options --verse, --laisse et --reference</translation>
    </message>
    <message>
        <source>notes add: --%1 needs a number from 1</source>
        <translation>notes add : --%1 demande un nombre à partir de 1</translation>
    </message>
    <message>
        <source>notes add: --witness is needed</source>
        <translation>notes add : --witness est nécessaire</translation>
    </message>
    <message>
        <source>notes add: --to goes with --verse</source>
        <translation>notes add : --to va avec --verse</translation>
    </message>
    <message>
        <source>notes add: %1</source>
        <translation>notes add : %1</translation>
    </message>
    <message>
        <source>notes export: --format json, csv or tei is needed</source>
        <translation>notes export : --format json, csv ou tei est nécessaire</translation>
    </message>
    <message>
        <source>notes export: --out FILE is needed</source>
        <translation>notes export : --out FILE est nécessaire</translation>
    </message>
    <message>
        <source>%1 (nothing was imported)</source>
        <translation>%1 (rien n&apos;a été importé)</translation>
    </message>
    <message>
        <source>added %1, updated %2, unchanged %3, conflicts %4</source>
        <translation>%1 ajoutées, %2 mises à jour, %3 inchangées, %4 conflits</translation>
    </message>
    <message>
        <source>conflict: %1 %2 changed on both sides; the imported version is %3</source>
        <translation>conflit : %1 %2 modifié des deux côtés ; la version importée est %3</translation>
    </message>
    <message>
        <source>the PDF file to write</source>
        <translation>le fichier PDF à écrire</translation>
    </message>
    <message>
        <source>laisse, synopsis: the witness; concordance: search only it (repeatable)</source>
        <translation>laisse, synopsis : le témoin ; concordance : chercher seulement dans celui-ci (répétable)</translation>
    </message>
    <message>
        <source>the laisse</source>
        <translation>la laisse</translation>
    </message>
    <message>
        <source>the laisse of this verse</source>
        <translation>la laisse de ce vers</translation>
    </message>
    <message>
        <source>N is in the reference edition&apos;s numbering, not the witness&apos;s own</source>
        <translation>N suit la numérotation de l&apos;édition de référence, non celle du témoin</translation>
    </message>
    <message>
        <source>concordance: fold Old French spelling variants</source>
        <translation>concordance : confondre les variantes graphiques de l&apos;ancien français</translation>
    </message>
    <message>
        <source>concordance: N words of context (default 5)</source>
        <translation>concordance : N mots de contexte (5 par défaut)</translation>
    </message>
    <message>
        <source>concordance: left1|left2|left3|right1|right2|right3|witness|place</source>
        <translation>concordance : left1|left2|left3|right1|right2|right3|witness|place</translation>
    </message>
    <message>
        <source>print: unexpected argument %1</source>
        <translation>print : argument inattendu %1</translation>
    </message>
    <message>
        <source>print %1: give one --witness</source>
        <translation>print %1 : donnez un seul --witness</translation>
    </message>
    <message>
        <source>print concordance: a QUERY is needed</source>
        <translation>print concordance : une QUERY est nécessaire</translation>
    </message>
    <message>
        <source>print: unknown sort %1</source>
        <translation>print : tri %1 inconnu</translation>
    </message>
    <message>
        <source>print laisse: witness %1 cannot be read</source>
        <translation>print laisse : le témoin %1 est illisible</translation>
    </message>
    <message>
        <source>print laisse: %1</source>
        <translation>print laisse : %1</translation>
    </message>
    <message>
        <source>print synopsis: %1</source>
        <translation>print synopsis : %1</translation>
    </message>
    <message>
        <source>print concordance: the search index could not be built</source>
        <translation>print concordance : l&apos;index de recherche n&apos;a pas pu être construit</translation>
    </message>
    <message>
        <source>print concordance: %1</source>
        <translation>print concordance : %1</translation>
    </message>
    <message>
        <source>Writes the printed pages of a laisse, a synopsis, a concordance or the map as PDF.</source>
        <translation>Écrit en PDF les pages imprimées d&apos;une laisse, d&apos;une synopse, d&apos;une concordance ou de la carte.</translation>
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
Les pages sont celles qu&apos;imprime Fichier &gt; Imprimer… : un en-tête nommant la vue, le témoin, le lieu et la date, et des numéros de page « n / N ». Le fichier est écrit en entier ou pas du tout ; un lieu qui n&apos;existe pas est signalé avec le code de sortie 1.</translation>
    </message>
    <message>
        <source>laisse, synopsis, concordance or map</source>
        <translation>laisse, synopsis, concordance ou map</translation>
    </message>
    <message>
        <source>concordance: what to find</source>
        <translation>concordance : ce qu&apos;il faut chercher</translation>
    </message>
    <message>
        <source>print: name the view to print: %1</source>
        <translation>print : nommez la vue à imprimer : %1</translation>
    </message>
    <message>
        <source>print: --out FILE.pdf is required</source>
        <translation>print : --out FILE.pdf est obligatoire</translation>
    </message>
    <message>
        <source>print: no data set is loaded</source>
        <translation>print : aucun jeu de données n&apos;est chargé</translation>
    </message>
    <message>
        <source>Finds a word or phrase in every witness, ignoring accents, case and markings; prints one line of JSON per verse found.</source>
        <translation>Cherche un mot ou une expression dans chaque témoin, sans tenir compte des accents, de la casse ni des marques ; affiche une ligne JSON par vers trouvé.</translation>
    </message>
    <message>
        <source>QUERY is a full-text query: words, &quot;phrases&quot;, prefix*, AND, OR, NOT, NEAR(a b, 5). Accents, letter case and the editorial markings of the transcription never count.
Each verse found prints {&quot;witness&quot;, &quot;folio&quot;, &quot;laisse&quot;, &quot;reference&quot;, &quot;verse&quot;, &quot;text&quot;, &quot;spans&quot;}: text is the verse as Texte.txt has it, markings included, and spans lists [start, length] of each matched word in it, counted in UTF-16 code units.
Verses come by reference laisse, then witness (P, T, L, C, V7, V4, O), then verse. Exit status 0 with or without verses found; a query that cannot be read prints {&quot;error&quot;: ...} and exits with 2.
</source>
        <translation>QUERY est une requête plein texte : mots, &quot;expressions&quot;, préfixe*, AND, OR, NOT, NEAR(a b, 5). Les accents, la casse et les marques éditoriales de la transcription ne comptent jamais.
Chaque vers trouvé affiche {&quot;witness&quot;, &quot;folio&quot;, &quot;laisse&quot;, &quot;reference&quot;, &quot;verse&quot;, &quot;text&quot;, &quot;spans&quot;} : text est le vers tel que Texte.txt le donne, marques comprises, et spans liste [début, longueur] de chaque mot trouvé, compté en unités de code UTF-16.
Les vers viennent par laisse de référence, puis par témoin (P, T, L, C, V7, V4, O), puis par vers. Code de sortie 0 avec ou sans vers trouvé ; une requête illisible affiche {&quot;error&quot;: ...} et termine avec le code 2.
</translation>
    </message>
    <message>
        <source>search only witness S (may be repeated)</source>
        <translation>chercher seulement dans le témoin S (peut être répété)</translation>
    </message>
    <message>
        <source>fold Old French spelling variants (u/v, i/j/y, c/k/qu, doubled consonants, final -z/-s...)</source>
        <translation>confondre les variantes graphiques de l&apos;ancien français (u/v, i/j/y, c/k/qu, consonnes doubles, -z/-s finals...)</translation>
    </message>
    <message>
        <source>what to find</source>
        <translation>ce qu&apos;il faut chercher</translation>
    </message>
    <message>
        <source>search: a QUERY is needed</source>
        <translation>search : une QUERY est nécessaire</translation>
    </message>
    <message>
        <source>No data set was loaded.</source>
        <translation>Aucun jeu de données n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>The search index could not be built.</source>
        <translation>L&apos;index de recherche n&apos;a pas pu être construit.</translation>
    </message>
    <message>
        <source>the witness looked up</source>
        <translation>le témoin consulté</translation>
    </message>
    <message>
        <source>the laisse looked up</source>
        <translation>la laisse consultée</translation>
    </message>
    <message>
        <source>json (the default), tei or html</source>
        <translation>json (par défaut), tei ou html</translation>
    </message>
    <message>
        <source>Shows one place of the poem in every witness, verses aligned, variants marked.</source>
        <translation>Montre un lieu du poème dans chaque témoin, vers alignés, variantes marquées.</translation>
    </message>
    <message>
        <source>The witnesses&apos; laisses at the place are found through the correspondence tables, also through a witness two tables share. Variants are marked against the witness looked up. A place that does not exist is reported on the error stream with exit status 1.

</source>
        <translation>Les laisses des témoins en ce lieu sont trouvées par les tables de correspondance, y compris par un témoin commun à deux tables. Les variantes sont marquées par rapport au témoin consulté. Un lieu qui n&apos;existe pas est signalé sur la sortie d&apos;erreur avec le code de sortie 1.

</translation>
    </message>
    <message>
        <source>synopsis: unknown format %1 (json, tei or html)</source>
        <translation>synopsis : format %1 inconnu (json, tei ou html)</translation>
    </message>
    <message>
        <source>first reference laisse (default: the first)</source>
        <translation>première laisse de référence (par défaut : la première)</translation>
    </message>
    <message>
        <source>last reference laisse (default: the last)</source>
        <translation>dernière laisse de référence (par défaut : la dernière)</translation>
    </message>
    <message>
        <source>a witness to compare (repeat; default: all)</source>
        <translation>un témoin à comparer (à répéter ; par défaut : tous)</translation>
    </message>
    <message>
        <source>count differences of spelling too</source>
        <translation>compter aussi les différences graphiques</translation>
    </message>
    <message>
        <source>nj (the default) or upgma</source>
        <translation>nj (par défaut) ou upgma</translation>
    </message>
    <message>
        <source>laisses in the sliding window (default 20)</source>
        <translation>laisses dans la fenêtre glissante (20 par défaut)</translation>
    </message>
    <message>
        <source>fewer shared units: too few shared places (default 10)</source>
        <translation>moins d&apos;unités communes : trop peu de lieux communs (10 par défaut)</translation>
    </message>
    <message>
        <source>json, phylip, nexus, newick, dot, csv, svg or png</source>
        <translation>json, phylip, nexus, newick, dot, csv, svg ou png</translation>
    </message>
    <message>
        <source>the file to write (default: standard output)</source>
        <translation>le fichier à écrire (par défaut : la sortie standard)</translation>
    </message>
    <message>
        <source>Measures agreement and distance between witnesses over a range, their tree, and the nearest witness along the poem.</source>
        <translation>Mesure l&apos;accord et la distance entre témoins sur un intervalle, leur arbre, et le témoin le plus proche au fil du poème.</translation>
    </message>
    <message>
        <source>Every reference laisse of the range is collated as the synopsis collates it; a variation unit is an aligned verse. Distance = differing units / units both witnesses have; lacunae and missing verses are counted apart, never as differences. A pair sharing fewer than --min-shared units has no distance; the tree and the PHYLIP and NEXUS matrices leave out the witnesses lacking one. Exit status 2 for bad input.
</source>
        <translation>Chaque laisse de référence de l&apos;intervalle est collationnée comme la synopse la collationne ; une unité de variation est un vers aligné. Distance = unités divergentes / unités présentes dans les deux témoins ; lacunes et vers manquants sont comptés à part, jamais comme des différences. Une paire partageant moins de --min-shared unités n&apos;a pas de distance ; l&apos;arbre et les matrices PHYLIP et NEXUS omettent les témoins qui en manquent. Code de sortie 2 pour une entrée incorrecte.
</translation>
    </message>
    <message>
        <source>tradition: --from must be a laisse number from 1</source>
        <translation>tradition : --from doit être un numéro de laisse à partir de 1</translation>
    </message>
    <message>
        <source>tradition: --to must be a laisse number from 1</source>
        <translation>tradition : --to doit être un numéro de laisse à partir de 1</translation>
    </message>
    <message>
        <source>tradition: unknown method %1 (nj or upgma)</source>
        <translation>tradition : méthode %1 inconnue (nj ou upgma)</translation>
    </message>
    <message>
        <source>tradition: --window must be a number of laisses from 1</source>
        <translation>tradition : --window doit être un nombre de laisses à partir de 1</translation>
    </message>
    <message>
        <source>tradition: --min-shared must be a number from 1</source>
        <translation>tradition : --min-shared doit être un nombre à partir de 1</translation>
    </message>
    <message>
        <source>tradition: --format is required (json, phylip, nexus, newick, dot, csv, svg or png)</source>
        <translation>tradition : --format est obligatoire (json, phylip, nexus, newick, dot, csv, svg ou png)</translation>
    </message>
    <message>
        <source>tradition: unknown format %1</source>
        <translation>tradition : format %1 inconnu</translation>
    </message>
    <message>
        <source>tradition: --out FILE is required for svg and png</source>
        <translation>tradition : --out FILE est obligatoire pour svg et png</translation>
    </message>
    <message>
        <source>no data set is loaded</source>
        <translation>aucun jeu de données n&apos;est chargé</translation>
    </message>
    <message>
        <source>fewer than two witnesses share enough places (%1 units) to be measured; lower --min-shared or widen the range</source>
        <translation>moins de deux témoins partagent assez de lieux (%1 unités) pour être mesurés ; baissez --min-shared ou élargissez l&apos;intervalle</translation>
    </message>
    <message>
        <source>corvane-cli: tradition: left out of the tree (too few shared places): %1</source>
        <translation>corvane-cli : tradition : hors de l&apos;arbre (trop peu de lieux communs) : %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>the witness</source>
        <translation>le témoin</translation>
    </message>
    <message>
        <source>a laisse (own numbering)</source>
        <translation>une laisse (numérotation propre)</translation>
    </message>
    <message>
        <source>a verse (own numbering)</source>
        <translation>un vers (numérotation propre)</translation>
    </message>
    <message>
        <source>a folder of folio images</source>
        <translation>un dossier d&apos;images des folios</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>a IIIF Presentation 3 manifest</source>
        <translation>un manifeste IIIF Presentation 3</translation>
    </message>
    <message>
        <source>FILE-OR-URL</source>
        <translation>FILE-OR-URL</translation>
    </message>
    <message>
        <source>the PNG file to write</source>
        <translation>le fichier PNG à écrire</translation>
    </message>
    <message>
        <source>list folio, image and zones as JSON</source>
        <translation>lister le folio, l&apos;image et les zones en JSON</translation>
    </message>
    <message>
        <source>Cuts a verse&apos;s or laisse&apos;s lines from the witness&apos;s folio image, or lists them.</source>
        <translation>Découpe les lignes d&apos;un vers ou d&apos;une laisse dans l&apos;image du folio du témoin, ou les liste.</translation>
    </message>
    <message>
        <source>--out FILE.png writes the lines&apos; zones stacked (the folio whole when it has none); --json prints {&quot;witness&quot;, &quot;laisse&quot;, &quot;verses&quot;, &quot;folios&quot;: [{&quot;folio&quot;, &quot;image&quot;, &quot;width&quot;, &quot;height&quot;, &quot;zones&quot;: [{&quot;verse&quot;, &quot;x&quot;, &quot;y&quot;, &quot;width&quot;, &quot;height&quot;}]}]}. --images and --manifest may be repeated: the first source holding the folio is used. Without them, the facsimiles chosen in the window, else the demo ones beside Data.zip.
</source>
        <translation>--out FILE.png écrit les zones des lignes empilées (le folio entier quand il n&apos;en a pas) ; --json affiche {&quot;witness&quot;, &quot;laisse&quot;, &quot;verses&quot;, &quot;folios&quot;: [{&quot;folio&quot;, &quot;image&quot;, &quot;width&quot;, &quot;height&quot;, &quot;zones&quot;: [{&quot;verse&quot;, &quot;x&quot;, &quot;y&quot;, &quot;width&quot;, &quot;height&quot;}]}]}. --images et --manifest peuvent être répétés : la première source qui contient le folio est utilisée. Sans eux, les fac-similés choisis dans la fenêtre, sinon ceux de démonstration placés à côté de Data.zip.
</translation>
    </message>
    <message>
        <source>facsimile: give either --out FILE.png or --json</source>
        <translation>facsimile : donnez soit --out FILE.png soit --json</translation>
    </message>
    <message>
        <source>facsimile: --out writes a PNG file (FILE.png)</source>
        <translation>facsimile : --out écrit un fichier PNG (FILE.png)</translation>
    </message>
    <message>
        <source>no data set was loaded</source>
        <translation>aucun jeu de données n&apos;a été chargé</translation>
    </message>
    <message>
        <source>verse %1 is not in the text of %2</source>
        <translation>le vers %1 n&apos;est pas dans le texte de %2</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Wrote %1: %2 × %3 pixels, folio %4 of %5</source>
        <translation>%1 écrit : %2 × %3 pixels, folio %4 de %5</translation>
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
        <translation>Actions :
  add --witness S --verse N [--to M] [--tag T]... TEXT  affiche l&apos;identifiant de la nouvelle note
  add --witness S --laisse N TEXT, add --reference N TEXT  une note sur une laisse
  list [--witness S] [--json]      une note par ligne (--json : un objet par ligne)
  remove ID
  search QUERY [--json]          recherche plein texte dans les notes et leurs étiquettes
  export --format json|csv|tei --out FILE
  import FILE                   fusionne un export (JSON, CSV ou TEI, reconnu à son
                                contenu ou à son nom) d&apos;après les identifiants des notes
La base est celle de l&apos;utilisateur (celle de la fenêtre), sauf si --notes nomme un autre fichier. `add` lit le jeu de données pour vérifier le lieu et garder une empreinte de son texte, jamais le texte. Voir docs/notes.md pour les formats.
</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A command&apos;s message: the command&apos;s name, then the message</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 est obligatoire</translation>
    </message>
    <message>
        <source>give either --laisse or --verse</source>
        <translation>donnez soit --laisse soit --verse</translation>
    </message>
    <message>
        <source>no witness %1 (witnesses: %2)</source>
        <translation>pas de témoin %1 (témoins : %2)</translation>
    </message>
    <message>
        <source>--context must be a whole number from 0 to %1</source>
        <translation>--context doit être un nombre entier de 0 à %1</translation>
    </message>
</context>
<context>
    <name>DataPacker</name>
    <message>
        <source>cannot add %1: %2</source>
        <translation>impossible d&apos;ajouter %1 : %2</translation>
    </message>
    <message>
        <source>cannot set up %1: %2</source>
        <translation>impossible de préparer %1 : %2</translation>
    </message>
    <message>
        <source>the archive password is empty</source>
        <translation>le mot de passe de l&apos;archive est vide</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the archive %1 would lie inside the folder it packs</source>
        <translation>l&apos;archive %1 se trouverait dans le dossier qu&apos;elle empaquette</translation>
    </message>
    <message>
        <source>%1 is a folder or a link: the archive is written only as a plain file</source>
        <translation>%1 est un dossier ou un lien : l&apos;archive n&apos;est écrite que comme fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>DataSetCheck</name>
    <message>
        <source>not a table (its name does not end in .txt): ignored</source>
        <translation>pas une table (son nom ne finit pas par .txt) : ignoré</translation>
    </message>
    <message>
        <source>the window has four correspondence lists: this table is never shown</source>
        <translation>la fenêtre a quatre listes de correspondance : cette table n&apos;est jamais affichée</translation>
    </message>
    <message>
        <source>not a witness of the registry (%1): ignored</source>
        <translation>pas un témoin du registre (%1) : ignoré</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 holds neither Manuscripts nor Correspondances: it is not a data folder</source>
        <translation>%1 ne contient ni Manuscripts ni Correspondances : ce n&apos;est pas un dossier de données</translation>
    </message>
    <message>
        <source>missing folder: no witness has any laisse</source>
        <translation>dossier manquant : aucun témoin n&apos;a de laisse</translation>
    </message>
    <message>
        <source>missing folder: the correspondence lists stay empty</source>
        <translation>dossier manquant : les listes de correspondance restent vides</translation>
    </message>
    <message>
        <source>cannot find the archive %1</source>
        <translation>archive %1 introuvable</translation>
    </message>
    <message>
        <source>cannot create a temporary folder: %1</source>
        <translation>impossible de créer un dossier temporaire : %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>arrêté par un signal</translation>
    </message>
    <message>
        <source>the archive %1 gave no file below Data (a wrong password, or not a data archive)</source>
        <translation>l&apos;archive %1 n&apos;a donné aucun fichier sous Data (mauvais mot de passe, ou pas une archive de données)</translation>
    </message>
</context>
<context>
    <name>ExtractionReport</name>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 est illisible.</translation>
    </message>
    <message>
        <source>%1 is not a ZIP archive.</source>
        <translation>%1 n&apos;est pas une archive ZIP.</translation>
    </message>
    <message>
        <source>%1 is truncated: its end is missing.</source>
        <translation>%1 est tronqué : sa fin manque.</translation>
    </message>
    <message>
        <source>%1 is damaged: its table of contents is inconsistent.</source>
        <translation>%1 est endommagé : sa table des matières est incohérente.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: the password is wrong for the files in it.</source>
        <translation>%1 ne peut pas être ouvert : le mot de passe ne convient pas à ses fichiers.</translation>
    </message>
    <message>
        <source>refused name, not extracted (%1)</source>
        <translation>nom refusé, non extrait (%1)</translation>
    </message>
    <message>
        <source>cannot be opened in the archive, not used (%1)</source>
        <translation>ne peut pas être ouvert dans l&apos;archive, non utilisé (%1)</translation>
    </message>
    <message>
        <source>damaged in the archive, not used (%1)</source>
        <translation>endommagé dans l&apos;archive, non utilisé (%1)</translation>
    </message>
    <message>
        <source>outside the folder %1, not extracted</source>
        <translation>hors du dossier %1, non extrait</translation>
    </message>
</context>
<context>
    <name>Facsimile</name>
    <message>
        <source>%1 line %2: siglum, folder or manifest, and location expected, apart by tabs</source>
        <translation>%1 ligne %2 : sigle, folder ou manifest, et emplacement attendus, séparés par des tabulations</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is neither folder nor manifest</source>
        <translation>%1 ligne %2 : « %3 » n&apos;est ni folder ni manifest</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB</source>
        <translation>%1 dépasse %2 Ko</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>no images for %1</source>
        <translation>pas d&apos;images pour %1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 dépasse %2 Mo</translation>
    </message>
    <message>
        <source>the facsimile folder %1 of %2 does not exist</source>
        <translation>le dossier de fac-similés %1 de %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1: another image of folio %2 comes first</source>
        <translation>%1 : une autre image du folio %2 vient avant</translation>
    </message>
    <message>
        <source>zones.txt: no image for folio %1 of %2 in %3</source>
        <translation>zones.txt : pas d&apos;image pour le folio %1 de %2 dans %3</translation>
    </message>
    <message>
        <source>no image for folio %1 of %2</source>
        <translation>pas d&apos;image pour le folio %1 de %2</translation>
    </message>
    <message>
        <source>the region lies outside folio %1 of %2</source>
        <translation>la région est hors du folio %1 de %2</translation>
    </message>
    <message>
        <source>%1: more than %2 tiles for folio %3; not fetched</source>
        <translation>%1 : plus de %2 tuiles pour le folio %3 ; non téléchargé</translation>
    </message>
    <message>
        <source>folio %1 of %2 would be %3 x %4 pixels, more than the limit of %5 MB</source>
        <translation>le folio %1 de %2 ferait %3 x %4 pixels, au-delà de la limite de %5 Mo</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>%1: only http and https addresses are fetched</source>
        <translation>%1 : seules les adresses http et https sont téléchargées</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB; not fetched</source>
        <translation>%1 : plus de %2 Mo ; non téléchargé</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1 : annulé</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1 : pas de réponse en %2 s</translation>
    </message>
    <message>
        <source>%1: refused a redirect to %2 (only http and https are followed)</source>
        <translation>%1 : redirection vers %2 refusée (seuls http et https sont suivis)</translation>
    </message>
    <message>
        <source>%1: more than %2 redirects</source>
        <translation>%1 : plus de %2 redirections</translation>
    </message>
    <message>
        <source>%1: the server answered %2 %3</source>
        <translation>%1 : le serveur a répondu %2 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: expected %2, the server sent %3</source>
        <translation>%1 : on attendait %2, le serveur a envoyé %3</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>une image</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>no content type</source>
        <translation>aucun type de contenu</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>%1: id: the image service has no address</source>
        <translation>%1 : id : le service d&apos;images n&apos;a pas d&apos;adresse</translation>
    </message>
    <message>
        <source>%1: profile: not a IIIF Image API level (level0, level1 or level2)</source>
        <translation>%1 : profile : pas un niveau de l&apos;API IIIF Image (level0, level1 ou level2)</translation>
    </message>
    <message>
        <source>%1: width: the image has no usable width and height</source>
        <translation>%1 : width : l&apos;image n&apos;a ni largeur ni hauteur utilisables</translation>
    </message>
    <message>
        <source>%1: tiles: tiles of fewer than %2 pixels a side are not fetched</source>
        <translation>%1 : tiles : les tuiles de moins de %2 pixels de côté ne sont pas téléchargées</translation>
    </message>
    <message>
        <source>%1: a level 0 image service must list its tiles or sizes</source>
        <translation>%1 : un service d&apos;images de niveau 0 doit lister ses tuiles ou ses tailles</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1 : %2 : %3</translation>
    </message>
    <message>
        <source>no http(s) image address</source>
        <translation>pas d&apos;adresse d&apos;image http(s)</translation>
    </message>
    <message>
        <source>not a list of annotation pages</source>
        <translation>pas une liste de pages d&apos;annotations</translation>
    </message>
    <message>
        <source>annotation page %1 is not embedded; it is not fetched</source>
        <translation>la page d&apos;annotations %1 n&apos;est pas incluse ; elle n&apos;est pas téléchargée</translation>
    </message>
    <message>
        <source>the target is not a region (#xywh=x,y,w,h) of a canvas</source>
        <translation>la cible n&apos;est pas une région (#xywh=x,y,w,h) d&apos;un canvas</translation>
    </message>
    <message>
        <source>the target %1 is another canvas</source>
        <translation>la cible %1 est un autre canvas</translation>
    </message>
    <message>
        <source>no TextualBody names the verse</source>
        <translation>aucun TextualBody ne nomme le vers</translation>
    </message>
    <message>
        <source>not a Canvas</source>
        <translation>pas un Canvas</translation>
    </message>
    <message>
        <source>no folio name</source>
        <translation>pas de nom de folio</translation>
    </message>
    <message>
        <source>the canvas has no usable width and height</source>
        <translation>le canvas n&apos;a ni largeur ni hauteur utilisables</translation>
    </message>
    <message>
        <source>the canvas gives no image of folio %1</source>
        <translation>le canvas ne donne aucune image du folio %1</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation>%1 : plus de %2 Mo</translation>
    </message>
    <message>
        <source>%1: a IIIF Presentation 2 manifest (sc:Manifest); Corvane reads Presentation 3</source>
        <translation>%1 : un manifeste IIIF Presentation 2 (sc:Manifest) ; Corvane lit Presentation 3</translation>
    </message>
    <message>
        <source>%1: not a IIIF manifest (the top object&apos;s type is not &quot;Manifest&quot;)</source>
        <translation>%1 : pas un manifeste IIIF (le type de l&apos;objet de premier niveau n&apos;est pas « Manifest »)</translation>
    </message>
    <message>
        <source>%1: items: a Presentation 3 manifest lists its canvases in &quot;items&quot;</source>
        <translation>%1 : items : un manifeste Presentation 3 liste ses canvas dans « items »</translation>
    </message>
    <message>
        <source>%1 is not an image that can be read (%2)</source>
        <translation>%1 n&apos;est pas une image lisible (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, more than the limit of %4 MB decoded; not loaded</source>
        <translation>%1 fait %2 x %3 pixels, au-delà de la limite de %4 Mo une fois décodé ; non chargé</translation>
    </message>
    <message>
        <source>%1 could not be decoded: %2</source>
        <translation>%1 n&apos;a pas pu être décodé : %2</translation>
    </message>
    <message>
        <source>%1 is cut short (%2 bytes): the image is incomplete</source>
        <translation>%1 est tronqué (%2 octets) : l&apos;image est incomplète</translation>
    </message>
    <message>
        <source>there is no witness %1</source>
        <translation>il n&apos;y a pas de témoin %1</translation>
    </message>
    <message>
        <source>verse %1 of %2 does not exist</source>
        <translation>le vers %1 de %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>laisse %1 of %2 does not exist</source>
        <translation>la laisse %1 de %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the text of %1 is not available</source>
        <translation>le texte de %1 n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>the text of %1 cannot be read</source>
        <translation>le texte de %1 est illisible</translation>
    </message>
    <message>
        <source>%1 line %2: not text (a control character or bytes that are not UTF-8)</source>
        <translation>%1 ligne %2 : pas du texte (un caractère de contrôle ou des octets qui ne sont pas de l&apos;UTF-8)</translation>
    </message>
    <message>
        <source>%1 line %2: three fields expected (folio, verse, x,y,width,height), found %3</source>
        <translation>%1 ligne %2 : trois champs attendus (folio, vers, x,y,largeur,hauteur), %3 trouvés</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not x,y,width,height in whole pixels</source>
        <translation>%1 ligne %2 : « %3 » n&apos;est pas x,y,largeur,hauteur en pixels entiers</translation>
    </message>
    <message>
        <source>no images</source>
        <translation>pas d&apos;images</translation>
    </message>
    <message>
        <source>no zone for verse %1</source>
        <translation>pas de zone pour le vers %1</translation>
    </message>
</context>
<context>
    <name>IndexRecords</name>
    <message>
        <source>blank line (skipped)</source>
        <translation>ligne vide (ignorée)</translation>
    </message>
    <message>
        <source>no tab in this line: the record is skipped</source>
        <translation>pas de tabulation dans cette ligne : l&apos;enregistrement est ignoré</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a plain number (digits, no leading zero, no space): lookups never find it</source>
        <translation>%1 « %2 » n&apos;est pas un simple nombre (chiffres, sans zéro initial ni espace) : les recherches ne le trouvent jamais</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Text of the laisse</source>
        <translation>Texte de la laisse</translation>
    </message>
    <message>
        <source>The lines of the laisse: folio, laisse, verse and text. Ctrl+C copies the selected lines.</source>
        <translation>Les lignes de la laisse : folio, laisse, vers et texte. Ctrl+C copie les lignes sélectionnées.</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manuscrit</translation>
    </message>
    <message>
        <source>The witness whose laisse or verse you look up</source>
        <translation>Le témoin dont vous consultez la laisse ou le vers</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>The numbering of the number you type: the witness&apos;s own (Electronic Edition) or Dravelle&apos;s</source>
        <translation>La numérotation du nombre saisi : celle du témoin (édition électronique) ou celle de Dravelle</translation>
    </message>
    <message>
        <source>Laisse or verse</source>
        <translation>Laisse ou vers</translation>
    </message>
    <message>
        <source>Whether the number you type is a laisse or a verse</source>
        <translation>Si le nombre saisi est une laisse ou un vers</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>The laisse or verse number to look up; Return looks it up (Ctrl+L comes back here)</source>
        <translation>Le numéro de laisse ou de vers à consulter ; Entrée le consulte (Ctrl+L revient ici)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Look up the number</source>
        <translation>Consulter le numéro</translation>
    </message>
    <message>
        <source>Manuscript caption</source>
        <translation>Légende du manuscrit</translation>
    </message>
    <message>
        <source>Names the manuscript menu below it</source>
        <translation>Nomme le menu des manuscrits au-dessous</translation>
    </message>
    <message>
        <source>Edition caption</source>
        <translation>Légende de l&apos;édition</translation>
    </message>
    <message>
        <source>Names the edition menu below it</source>
        <translation>Nomme le menu des éditions au-dessous</translation>
    </message>
    <message>
        <source>Laisse or verse caption</source>
        <translation>Légende laisse ou vers</translation>
    </message>
    <message>
        <source>Names the laisse/verse menu below it</source>
        <translation>Nomme le menu laisse/vers au-dessous</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Who funded and made the database</source>
        <translation>Qui a financé et réalisé la base de données</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Messages: a witness&apos;s description, a number that does not exist, the witness a list row opened</source>
        <translation>Messages : la description d&apos;un témoin, un numéro qui n&apos;existe pas, le témoin qu&apos;une ligne de liste a ouvert</translation>
    </message>
    <message>
        <source>Belmor logo</source>
        <translation>Logo de Belmor</translation>
    </message>
    <message>
        <source>Opens the project&apos;s home page</source>
        <translation>Ouvre la page d&apos;accueil du projet</translation>
    </message>
    <message>
        <source>Help on the lists</source>
        <translation>Aide sur les listes</translation>
    </message>
    <message>
        <source>How the correspondence lists are used</source>
        <translation>Comment se servir des listes de correspondance</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>The font of the text and correspondence lists</source>
        <translation>La police des listes du texte et des correspondances</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>The size of the lists&apos; text, in points</source>
        <translation>La taille du texte des listes, en points</translation>
    </message>
    <message>
        <source>Font caption</source>
        <translation>Légende de la police</translation>
    </message>
    <message>
        <source>Names the font menu beside it</source>
        <translation>Nomme le menu des polices à côté</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>Copies the selected lines: as they are, without the markings, or arranged for citation</source>
        <translation>Copie les lignes sélectionnées : telles quelles, sans les marques, ou disposées pour la citation</translation>
    </message>
    <message>
        <source>Previous laisse</source>
        <translation>Laisse précédente</translation>
    </message>
    <message>
        <source>Shows the laisse before this one (Page Up, Alt+Up)</source>
        <translation>Affiche la laisse qui précède (Page préc., Alt+Haut)</translation>
    </message>
    <message>
        <source>Next laisse</source>
        <translation>Laisse suivante</translation>
    </message>
    <message>
        <source>Shows the laisse after this one (Page Down, Alt+Down)</source>
        <translation>Affiche la laisse qui suit (Page suiv., Alt+Bas)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>How to look up a laisse or a verse</source>
        <translation>Comment consulter une laisse ou un vers</translation>
    </message>
    <message>
        <source>Vaudrel project logo</source>
        <translation>Logo du projet Vaudrel</translation>
    </message>
    <message>
        <source>Corvane : base de données de la chanson de geste, en hommage à Thibor Dravelle (1868-1941), par Aurèle Belmor</source>
        <translation>Corvane : base de données de la chanson de geste, en hommage à Thibor Dravelle (1868-1941), par Aurèle Belmor</translation>
    </message>
    <message>
        <source>Database funded by the Fondation Aubrelle (research grant FA-2016-0473) through the projects Vaudrel I (mss. P, T, L) and Vaudrel II (mss. C, V7, V4, O). Author: Aurèle Belmor, Department of Romance Philology, University of Lanvoy.</source>
        <translation>Base financée par la Fondation Aubrelle (bourse FA-2016-0473) par les projets Vaudrel I (mss. P, T, L) et Vaudrel II (mss. C, V7, V4, O). Auteur : Aurèle Belmor, département de philologie romane, université de Lanvoy.</translation>
    </message>
    <message>
        <source>You can get the laisse text of each manuscript by clicking an item of the lists (which are made from the laisses&apos; correpondence data of Thibor Dravelle&apos;s edition).</source>
        <translation>Un clic sur un élément des listes affiche le texte de la laisse dans chaque manuscrit (les listes sont tirées des correspondances de laisses de l&apos;édition de Thibor Dravelle).</translation>
    </message>
    <message>
        <source>Select an item in the menus &quot;manuscript&quot;,  &quot;edition&quot; and &quot;laisse/verse&quot; and input a verse number or laisse number and push the OK button or push the return of your keyboard. Then you can get the text of a laisse, and at the same time the list of laisse correspondances. </source>
        <translation>Choisissez un élément dans les menus « manuscrit », « édition » et « laisse/vers », saisissez un numéro de vers ou de laisse et cliquez sur OK ou appuyez sur Entrée. Vous obtenez alors le texte de la laisse et, en même temps, la liste des laisses correspondantes. </translation>
    </message>
</context>
<context>
    <name>MapTexts</name>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Not enough memory for an image of %1 pixels across.</source>
        <translation>Pas assez de mémoire pour une image de %1 pixels de large.</translation>
    </message>
    <message>
        <source>The width must lie between %1 and %2 pixels.</source>
        <translation>La largeur doit être comprise entre %1 et %2 pixels.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>own order</source>
        <translation>ordre propre</translation>
    </message>
    <message>
        <source>fragment</source>
        <translation>fragment</translation>
    </message>
    <message>
        <source>Map of the poem: every witness against the places of the poem</source>
        <translation>Carte du poème : chaque témoin face aux lieux du poème</translation>
    </message>
    <message>
        <source>Witness %1</source>
        <translation>Témoin %1</translation>
    </message>
    <message>
        <source>Fragment %1 (numbered by the tables only)</source>
        <translation>Fragment %1 (numéroté par les tables seulement)</translation>
    </message>
    <message>
        <source>1 laisse placed</source>
        <translation>1 laisse placée</translation>
    </message>
    <message>
        <source>%1 laisses placed</source>
        <translation>%1 laisses placées</translation>
    </message>
    <message>
        <source>1 lacuna</source>
        <translation>1 lacune</translation>
    </message>
    <message>
        <source>%1 lacunae</source>
        <translation>%1 lacunes</translation>
    </message>
    <message>
        <source>1 laisse out of order</source>
        <translation>1 laisse hors de l&apos;ordre</translation>
    </message>
    <message>
        <source>%1 laisses out of order</source>
        <translation>%1 laisses hors de l&apos;ordre</translation>
    </message>
    <message>
        <source>1 own laisse in no table</source>
        <translation>1 laisse propre absente des tables</translation>
    </message>
    <message>
        <source>%1 own laisses in no table</source>
        <translation>%1 laisses propres absentes des tables</translation>
    </message>
    <message>
        <source>Place %1 (table %2, row %3)</source>
        <translation>Lieu %1 (table %2, ligne %3)</translation>
    </message>
    <message>
        <source>Fragment %1</source>
        <translation>Fragment %1</translation>
    </message>
    <message>
        <source>Laisse %1 (the tables&apos; number; no text)</source>
        <translation>Laisse %1 (numéro des tables ; pas de texte)</translation>
    </message>
    <message>
        <source>Own laisse %1, reference laisse %2</source>
        <translation>Laisse propre %1, laisse de référence %2</translation>
    </message>
    <message>
        <source>Reference laisse %1, without own number in ML.txt</source>
        <translation>Laisse de référence %1, sans numéro propre dans ML.txt</translation>
    </message>
    <message>
        <source>Out of the poem&apos;s order (transposed)</source>
        <translation>Hors de l&apos;ordre du poème (transposée)</translation>
    </message>
    <message>
        <source>One own laisse for several places</source>
        <translation>Une laisse propre pour plusieurs lieux</translation>
    </message>
    <message>
        <source>Several laisses at one place</source>
        <translation>Plusieurs laisses en un même lieu</translation>
    </message>
    <message>
        <source>Places of the poem, in the order of the correspondence tables</source>
        <translation>Lieux du poème, dans l&apos;ordre des tables de correspondance</translation>
    </message>
    <message>
        <source>laisse at its place</source>
        <translation>laisse à sa place</translation>
    </message>
    <message>
        <source>lacuna: the tables record no laisse</source>
        <translation>lacune : les tables ne donnent aucune laisse</translation>
    </message>
    <message>
        <source>one own laisse for several places</source>
        <translation>une laisse propre pour plusieurs lieux</translation>
    </message>
    <message>
        <source>several laisses at one place</source>
        <translation>plusieurs laisses en un même lieu</translation>
    </message>
    <message>
        <source>out of order (transposition)</source>
        <translation>hors de l&apos;ordre (transposition)</translation>
    </message>
    <message>
        <source>no own number in ML.txt</source>
        <translation>pas de numéro propre dans ML.txt</translation>
    </message>
    <message>
        <source>current place</source>
        <translation>lieu courant</translation>
    </message>
    <message>
        <source>Each band is one witness. Upper row: its laisses at their places in the poem (gaps are lacunae). Lower row: the same laisses in the witness&apos;s own order. Slanted links join the two; links that cross mark a transposition.</source>
        <translation>Chaque bande est un témoin. Rangée du haut : ses laisses à leur place dans le poème (les vides sont des lacunes). Rangée du bas : les mêmes laisses dans l&apos;ordre propre du témoin. Des liens obliques joignent les deux ; des liens qui se croisent marquent une transposition.</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>A bookmark cannot be placed there: %1.</source>
        <translation>Impossible de placer un signet ici : %1.</translation>
    </message>
    <message>
        <source>The bookmark could not be saved</source>
        <translation>Le signet n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>The bookmark could not be removed</source>
        <translation>Le signet n&apos;a pas pu être supprimé</translation>
    </message>
    <message>
        <source>There is no bookmark %1.</source>
        <translation>Il n&apos;y a pas de signet %1.</translation>
    </message>
    <message>
        <source>A reading list needs a name.</source>
        <translation>Une liste de lecture doit avoir un nom.</translation>
    </message>
    <message>
        <source>A reading list cannot hold %1: %2.</source>
        <translation>Une liste de lecture ne peut pas contenir %1 : %2.</translation>
    </message>
    <message>
        <source>The reading list could not be saved</source>
        <translation>La liste de lecture n&apos;a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>The reading list could not be removed</source>
        <translation>La liste de lecture n&apos;a pas pu être supprimée</translation>
    </message>
    <message>
        <source>There is no reading list %1.</source>
        <translation>Il n&apos;y a pas de liste de lecture %1.</translation>
    </message>
    <message>
        <source>The notes database %1 cannot be used: %2. It is left as it is; the reader works without notes.</source>
        <translation>La base de notes %1 est inutilisable : %2. Elle est laissée telle quelle ; le lecteur fonctionne sans notes.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>elle ne peut pas être ouverte</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>on ne peut pas y écrire</translation>
    </message>
    <message>
        <source>it is not a Corvane notes database</source>
        <translation>ce n&apos;est pas une base de notes de Corvane</translation>
    </message>
    <message>
        <source>it was written by a newer version of Corvane (schema %1; this version reads up to %2)</source>
        <translation>elle a été écrite par une version plus récente de Corvane (schéma %1 ; cette version lit jusqu&apos;au %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>no notes database</source>
        <translation>pas de base de notes</translation>
    </message>
    <message>
        <source>A note cannot be placed there: %1.</source>
        <translation>Impossible de placer une note ici : %1.</translation>
    </message>
    <message>
        <source>The note could not be saved</source>
        <translation>La note n&apos;a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>There is no note %1.</source>
        <translation>Il n&apos;y a pas de note %1.</translation>
    </message>
    <message>
        <source>The note could not be removed</source>
        <translation>La note n&apos;a pas pu être supprimée</translation>
    </message>
    <message>
        <source>Reading the notes failed:</source>
        <translation>La lecture des notes a échoué :</translation>
    </message>
    <message>
        <source>The notes cannot be searched</source>
        <translation>Les notes ne peuvent pas être interrogées</translation>
    </message>
    <message>
        <source>an object is expected</source>
        <translation>un objet est attendu</translation>
    </message>
    <message>
        <source>a list is expected</source>
        <translation>une liste est attendue</translation>
    </message>
    <message>
        <source>a text is expected</source>
        <translation>un texte est attendu</translation>
    </message>
    <message>
        <source>a whole number from 1 is expected</source>
        <translation>un nombre entier à partir de 1 est attendu</translation>
    </message>
    <message>
        <source>a time such as 2024-05-01T10:00:00.000Z is expected</source>
        <translation>une heure telle que 2024-05-01T10:00:00.000Z est attendue</translation>
    </message>
    <message>
        <source>a UUID is expected</source>
        <translation>un UUID est attendu</translation>
    </message>
    <message>
        <source>%1 comes twice</source>
        <translation>%1 figure deux fois</translation>
    </message>
    <message>
        <source>verses, laisse or reference is expected</source>
        <translation>verses, laisse ou reference est attendu</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>le fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is expected</source>
        <translation>« %1 » est attendu</translation>
    </message>
    <message>
        <source>version %1 comes from a newer Corvane (this one reads up to %2)</source>
        <translation>la version %1 vient d&apos;un Corvane plus récent (celui-ci lit jusqu&apos;à la %2)</translation>
    </message>
    <message>
        <source>a SHA-256 in hex is expected</source>
        <translation>un SHA-256 en hexadécimal est attendu</translation>
    </message>
    <message>
        <source>a tag is one line of text</source>
        <translation>une étiquette est une seule ligne de texte</translation>
    </message>
    <message>
        <source>a reading list needs a name</source>
        <translation>une liste de lecture doit avoir un nom</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>The import could not start</source>
        <translation>L&apos;importation n&apos;a pas pu commencer</translation>
    </message>
    <message>
        <source>The note %1 cannot be placed there: %2.</source>
        <translation>La note %1 ne peut pas être placée ici : %2.</translation>
    </message>
    <message>
        <source>note %1</source>
        <translation>note %1</translation>
    </message>
    <message>
        <source>The note %1 could not be imported</source>
        <translation>La note %1 n&apos;a pas pu être importée</translation>
    </message>
    <message>
        <source>The bookmark %1 cannot be placed there: %2.</source>
        <translation>Le signet %1 ne peut pas être placé ici : %2.</translation>
    </message>
    <message>
        <source>bookmark %1</source>
        <translation>signet %1</translation>
    </message>
    <message>
        <source>The bookmark %1 could not be imported</source>
        <translation>Le signet %1 n&apos;a pas pu être importé</translation>
    </message>
    <message>
        <source>The reading list %1 cannot hold %2: %3.</source>
        <translation>La liste de lecture %1 ne peut pas contenir %2 : %3.</translation>
    </message>
    <message>
        <source>reading list %1</source>
        <translation>liste de lecture %1</translation>
    </message>
    <message>
        <source>The reading list %1 could not be imported</source>
        <translation>La liste de lecture %1 n&apos;a pas pu être importée</translation>
    </message>
    <message>
        <source>The import could not be saved</source>
        <translation>L&apos;importation n&apos;a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>The notes could not be brought from version %1 to %2: %3</source>
        <translation>Les notes n&apos;ont pas pu passer de la version %1 à la version %2 : %3</translation>
    </message>
    <message>
        <source>a place in the reference numbering names no witness</source>
        <translation>un lieu dans la numérotation de référence ne nomme aucun témoin</translation>
    </message>
    <message>
        <source>the witness must be a siglum of letters and digits</source>
        <translation>le témoin doit être un sigle fait de lettres et de chiffres</translation>
    </message>
    <message>
        <source>numbers start at 1</source>
        <translation>les numéros commencent à 1</translation>
    </message>
    <message>
        <source>the last verse comes before the first</source>
        <translation>le dernier vers précède le premier</translation>
    </message>
    <message>
        <source>a laisse is one number</source>
        <translation>une laisse est un seul numéro</translation>
    </message>
    <message>
        <source>a note covers at most %1 verses</source>
        <translation>une note couvre au plus %1 vers</translation>
    </message>
    <message>
        <source>%1 laisse %2</source>
        <translation>%1 laisse %2</translation>
    </message>
    <message>
        <source>laisse %1 (reference)</source>
        <translation>laisse %1 (référence)</translation>
    </message>
    <message>
        <source>written on an earlier text of this verse</source>
        <translation>écrite sur un état antérieur du texte de ce vers</translation>
    </message>
    <message>
        <source>%1: a quoted field goes on after its closing quote</source>
        <translation>%1 : un champ entre guillemets continue après son guillemet fermant</translation>
    </message>
    <message>
        <source>%1: a quote inside a field that is not quoted</source>
        <translation>%1 : un guillemet dans un champ qui n&apos;est pas entre guillemets</translation>
    </message>
    <message>
        <source>%1: the quoted field that starts here has no closing quote</source>
        <translation>%1 : le champ entre guillemets qui commence ici n&apos;a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>line %1: the text is not UTF-8</source>
        <translation>ligne %1 : le texte n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>the column comes twice</source>
        <translation>la colonne figure deux fois</translation>
    </message>
    <message>
        <source>the first line names the columns; &quot;%1&quot; is missing</source>
        <translation>la première ligne nomme les colonnes ; « %1 » manque</translation>
    </message>
    <message>
        <source>%1 fields where the first line names %2</source>
        <translation>%1 champs là où la première ligne en nomme %2</translation>
    </message>
    <message>
        <source>note, bookmark, list or entry is expected</source>
        <translation>note, bookmark, list ou entry est attendu</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2) : %3</translation>
    </message>
    <message>
        <source>no reading list %1 comes before this entry</source>
        <translation>aucune liste de lecture %1 ne précède cette entrée</translation>
    </message>
    <message>
        <source>the list has a place at %1 already</source>
        <translation>la liste a déjà un lieu à la position %1</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1 : le fichier est vide</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 est illisible : %2</translation>
    </message>
    <message>
        <source>%1, read as %2: %3</source>
        <translation>%1, lu comme %2 : %3</translation>
    </message>
    <message>
        <source>a pointer such as #P.236, #P.L12 or #L12 is expected</source>
        <translation>un pointeur tel que #P.236, #P.L12 ou #L12 est attendu</translation>
    </message>
    <message>
        <source>targetEnd: a verse of the same witness as target is expected</source>
        <translation>targetEnd : un vers du même témoin que target est attendu</translation>
    </message>
    <message>
        <source>a document type declaration is not read</source>
        <translation>une déclaration de type de document n&apos;est pas lue</translation>
    </message>
    <message>
        <source>a TEI document is expected (&lt;TEI xmlns=&quot;%1&quot;&gt;)</source>
        <translation>un document TEI est attendu (&lt;TEI xmlns=&quot;%1&quot;&gt;)</translation>
    </message>
    <message>
        <source>xml:id: %1 and a UUID are expected</source>
        <translation>xml:id : %1 et un UUID sont attendus</translation>
    </message>
    <message>
        <source>&lt;date type=&quot;%1&quot;&gt; is missing</source>
        <translation>&lt;date type=&quot;%1&quot;&gt; manque</translation>
    </message>
    <message>
        <source>the bookmark has no &lt;ref target=&quot;...&quot;&gt;</source>
        <translation>le signet n&apos;a pas de &lt;ref target=&quot;...&quot;&gt;</translation>
    </message>
    <message>
        <source>the place has no &lt;ref target=&quot;...&quot;&gt;</source>
        <translation>le lieu n&apos;a pas de &lt;ref target=&quot;...&quot;&gt;</translation>
    </message>
</context>
<context>
    <name>PackCommand</name>
    <message>
        <source>the archive to write</source>
        <translation>l&apos;archive à écrire</translation>
    </message>
    <message>
        <source>take the password from the first line of F, not from the build setting</source>
        <translation>prendre le mot de passe dans la première ligne de F, et non dans le réglage de compilation</translation>
    </message>
    <message>
        <source>encrypt with AES-256 (its random salt makes every archive differ in its bytes)</source>
        <translation>chiffrer en AES-256 (son sel aléatoire rend chaque archive différente octet par octet)</translation>
    </message>
    <message>
        <source>pack even when the check finds errors</source>
        <translation>empaqueter même si la vérification trouve des erreurs</translation>
    </message>
    <message>
        <source>the password file %1 %2</source>
        <translation>le fichier de mot de passe %1 %2</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>est illisible : %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>has a first line longer than %1 bytes</source>
        <translation>a une première ligne de plus de %1 octets</translation>
    </message>
    <message>
        <source>holds a NUL byte in its first line</source>
        <translation>contient un octet NUL dans sa première ligne</translation>
    </message>
    <message>
        <source>is empty: its first line is the password</source>
        <translation>est vide : sa première ligne est le mot de passe</translation>
    </message>
    <message>
        <source>Checks a data folder, then packs it into the archive the reader opens.</source>
        <translation>Vérifie un dossier de données, puis l&apos;empaquette dans l&apos;archive qu&apos;ouvre le lecteur.</translation>
    </message>
    <message>
        <source>corvane-cli pack DIR --out Data.zip [--aes] [--password-file F] [--force]
DIR is the folder &quot;Data&quot; itself; its files become the entries &quot;Data/...&quot;,
in a fixed order with one fixed date, so the same folder gives the same
archive. The password is never given on the command line.
</source>
        <translation>corvane-cli pack DIR --out Data.zip [--aes] [--password-file F] [--force]
DIR est le dossier « Data » lui-même ; ses fichiers deviennent les entrées « Data/... »,
dans un ordre fixe avec une date fixe, de sorte que le même dossier donne la même
archive. Le mot de passe n&apos;est jamais donné sur la ligne de commande.
</translation>
    </message>
    <message>
        <source>the data folder to pack</source>
        <translation>le dossier de données à empaqueter</translation>
    </message>
    <message>
        <source>pack: the folder is given as DIR, not with --data or --archive</source>
        <translation>pack : le dossier est donné comme DIR, non avec --data ou --archive</translation>
    </message>
    <message>
        <source>pack: give one data folder DIR</source>
        <translation>pack : donnez un seul dossier de données DIR</translation>
    </message>
    <message>
        <source>pack: give the archive to write with --out FILE</source>
        <translation>pack : donnez l&apos;archive à écrire avec --out FILE</translation>
    </message>
    <message>
        <source>check: %1 warning(s); corvane-cli --data DIR check lists them</source>
        <translation>check : %1 avertissement(s) ; corvane-cli --data DIR check les énumère</translation>
    </message>
    <message>
        <source>not packed: the data set has errors (--force packs it anyway)</source>
        <translation>non empaqueté : le jeu de données contient des erreurs (--force l&apos;empaquette quand même)</translation>
    </message>
    <message>
        <source>packed %1 into %2</source>
        <translation>%1 empaqueté dans %2</translation>
    </message>
</context>
<context>
    <name>PackFiles</name>
    <message>
        <source>%1 is a symbolic link: the data folder must hold only plain files and folders</source>
        <translation>%1 est un lien symbolique : le dossier de données ne doit contenir que des fichiers et dossiers ordinaires</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a pipe, socket or device)</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (tube, socket ou périphérique)</translation>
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
        <translation>Concordance de %1</translation>
    </message>
    <message>
        <source>%1 occurrences</source>
        <translation>%1 occurrences</translation>
    </message>
    <message>
        <source>Per witness: %1</source>
        <translation>Par témoin : %1</translation>
    </message>
    <message>
        <source>Per spelling: %1</source>
        <translation>Par graphie : %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Concordance</source>
        <translation>Concordance</translation>
    </message>
    <message>
        <source>search: %1</source>
        <translation>recherche : %1</translation>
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
        <translation>Vers</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Map of the poem</source>
        <translation>Carte du poème</translation>
    </message>
    <message numerus="yes">
        <source>%n witness(es)</source>
        <translation>
            <numerusform>%n témoin</numerusform>
            <numerusform>%n témoins</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer or the file could not be opened for printing.</source>
        <translation>L&apos;imprimante ou le fichier n&apos;a pas pu être ouvert pour l&apos;impression.</translation>
    </message>
    <message>
        <source>The printer refused a new page.</source>
        <translation>L&apos;imprimante a refusé une nouvelle page.</translation>
    </message>
    <message>
        <source>The pages could not be finished.</source>
        <translation>Les pages n&apos;ont pas pu être terminées.</translation>
    </message>
    <message>
        <source>Witness %1</source>
        <translation>Témoin %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>laisse %1</source>
        <translation>laisse %1</translation>
    </message>
    <message>
        <source>(reference laisse %1)</source>
        <translation>(laisse de référence %1)</translation>
    </message>
    <message>
        <source>Synopsis of %1 %2</source>
        <translation>Synopse de %1 %2</translation>
    </message>
    <message>
        <source>Compared with %1: </source>
        <translation>Comparé à %1, différences : </translation>
    </message>
    <message>
        <source>orthographic (dotted)</source>
        <translation>graphiques (en pointillé)</translation>
    </message>
    <message>
        <source>substantive (underlined)</source>
        <translation>substantielles (soulignées)</translation>
    </message>
    <message>
        <source>words lacking.</source>
        <translation>mots manquants.</translation>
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
        <translation>Utilisation : %1</translation>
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
        <translation>Comparé à %1, différences : </translation>
    </message>
    <message>
        <source>orthographic</source>
        <translation>graphiques</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>substantive</source>
        <translation>substantielles</translation>
    </message>
    <message>
        <source> differences; </source>
        <translation> ; </translation>
    </message>
    <message>
        <source> words lacking; </source>
        <translation> mots manquants ; </translation>
    </message>
    <message>
        <source>base witness</source>
        <translation>témoin de base</translation>
    </message>
    <message>
        <source>no verse here</source>
        <translation>pas de vers ici</translation>
    </message>
    <message>
        <source>%1, verse %2: %3</source>
        <translation>%1, vers %2 : %3</translation>
    </message>
    <message>
        <source>words of the base lacking at the end</source>
        <translation>mots du témoin de base manquants à la fin</translation>
    </message>
    <message>
        <source>words of the base lacking before &quot;%1&quot;</source>
        <translation>mots du témoin de base manquants avant « %1 »</translation>
    </message>
    <message>
        <source>orthographic difference &quot;%1&quot;</source>
        <translation>différence graphique « %1 »</translation>
    </message>
    <message>
        <source>substantive difference &quot;%1&quot;</source>
        <translation>différence substantielle « %1 »</translation>
    </message>
</context>
<context>
    <name>SearchIndex</name>
    <message>
        <source>The search ends too early: something is missing at its end.</source>
        <translation>La recherche s&apos;arrête trop tôt : il manque quelque chose à la fin.</translation>
    </message>
    <message>
        <source>The search cannot be read at “%1”. Put words with punctuation in &quot;double quotes&quot;.</source>
        <translation>La recherche est illisible à « %1 ». Mettez les mots avec ponctuation entre &quot;guillemets droits&quot;.</translation>
    </message>
    <message>
        <source>“%1:” is not a word to search. Put words with a colon in &quot;double quotes&quot;.</source>
        <translation>« %1: » n&apos;est pas un mot à chercher. Mettez les mots avec deux-points entre &quot;guillemets droits&quot;.</translation>
    </message>
    <message>
        <source>The search cannot be read. Use words, &quot;phrases&quot;, prefix*, AND, OR, NOT and NEAR(…).</source>
        <translation>La recherche est illisible. Utilisez des mots, &quot;expressions&quot;, préfixe*, AND, OR, NOT et NEAR(…).</translation>
    </message>
    <message>
        <source>The search has more than %1 words. Search for fewer words at a time.</source>
        <translation>La recherche a plus de %1 mots. Cherchez moins de mots à la fois.</translation>
    </message>
    <message>
        <source>The prefixes* of the search stand for more than %1 words together. Give longer prefixes, or fewer.</source>
        <translation>Les préfixes* de la recherche valent ensemble plus de %1 mots. Donnez des préfixes plus longs, ou moins nombreux.</translation>
    </message>
</context>
<context>
    <name>StartupProgress</name>
    <message>
        <source>Extracting %1… %2 of %3 files</source>
        <translation>Extraction de %1… %2 fichiers sur %3</translation>
    </message>
    <message>
        <source>Witnesses loaded: %1 of %2</source>
        <translation>Témoins chargés : %1 sur %2</translation>
    </message>
    <message>
        <source>Loading witness %1… (%2 of %3)</source>
        <translation>Chargement du témoin %1… (%2 sur %3)</translation>
    </message>
    <message>
        <source>Loading the correspondence tables…</source>
        <translation>Chargement des tables de correspondance…</translation>
    </message>
</context>
<context>
    <name>Synopsis</name>
    <message>
        <source>&quot;%1&quot; is not a laisse or verse number.</source>
        <translation>« %1 » n&apos;est pas un numéro de laisse ou de vers.</translation>
    </message>
    <message>
        <source>Verse %1 does not exist in %2.</source>
        <translation>Le vers %1 n&apos;existe pas dans %2.</translation>
    </message>
    <message>
        <source>Laisse %1 does not exist in %2.</source>
        <translation>La laisse %1 n&apos;existe pas dans %2.</translation>
    </message>
    <message>
        <source>There is no witness %1.</source>
        <translation>Il n&apos;y a pas de témoin %1.</translation>
    </message>
    <message>
        <source>There is no witness %1 to compare with.</source>
        <translation>Il n&apos;y a pas de témoin %1 à comparer.</translation>
    </message>
    <message>
        <source>Synopsis of laisse %1 of %2</source>
        <translation>Synopse de la laisse %1 de %2</translation>
    </message>
    <message>
        <source>(reference laisse %1)</source>
        <translation>(laisse de référence %1)</translation>
    </message>
    <message>
        <source>%1 (ref. %2)</source>
        <translation>%1 (réf. %2)</translation>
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
        <translation>pas de laisse ici</translation>
    </message>
    <message>
        <source>text not available</source>
        <translation>texte non disponible</translation>
    </message>
    <message>
        <source>text could not be read</source>
        <translation>le texte n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>Compared with %1: &lt;span class=&quot;orth&quot;&gt;orthographic&lt;/span&gt; and &lt;span class=&quot;subst&quot;&gt;substantive&lt;/span&gt; differences; &lt;span class=&quot;subst lack&quot;&gt;‸&lt;/span&gt; words lacking.</source>
        <translation>Comparé à %1 : différences &lt;span class=&quot;orth&quot;&gt;graphiques&lt;/span&gt; et &lt;span class=&quot;subst&quot;&gt;substantielles&lt;/span&gt; ; &lt;span class=&quot;subst lack&quot;&gt;‸&lt;/span&gt; mots manquants.</translation>
    </message>
</context>
<context>
    <name>TableCheck</name>
    <message>
        <source>empty line: it still counts as a row, without laisses</source>
        <translation>ligne vide : elle compte quand même comme une ligne, sans laisses</translation>
    </message>
    <message>
        <source>empty cell (ignored)</source>
        <translation>cellule vide (ignorée)</translation>
    </message>
    <message>
        <source>cell &quot;%1&quot; has no &quot;=&quot;: it is ignored</source>
        <translation>la cellule « %1 » n&apos;a pas de « = » : elle est ignorée</translation>
    </message>
    <message>
        <source>cell &quot;%1&quot;: the text from its second &quot;=&quot; on is ignored</source>
        <translation>cellule « %1 » : le texte à partir de son deuxième « = » est ignoré</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is not a known siglum: no witness&apos;s lookup reads it (reported once per table)</source>
        <translation>la colonne « %1 » n&apos;est pas un sigle connu : aucune consultation de témoin ne la lit (signalé une fois par table)</translation>
    </message>
    <message>
        <source>column %1 is named twice on this line (%2 and %3): the row lists both laisses</source>
        <translation>la colonne %1 est nommée deux fois sur cette ligne (%2 et %3) : la ligne donne les deux laisses</translation>
    </message>
    <message>
        <source>entry &quot;%1&quot; of column %2 is not a number</source>
        <translation>l&apos;entrée « %1 » de la colonne %2 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>entry %1 of column %2 is shown as 000; write 0 for no laisse</source>
        <translation>l&apos;entrée %1 de la colonne %2 s&apos;affiche 000 ; écrivez 0 pour « pas de laisse »</translation>
    </message>
    <message>
        <source>entry %1 of column %2 is not written with three digits and no further leading zeros: lookups look for %3 and never find it</source>
        <translation>l&apos;entrée %1 de la colonne %2 n&apos;est pas écrite avec trois chiffres sans autres zéros initiaux : les consultations cherchent %3 et ne la trouvent jamais</translation>
    </message>
    <message>
        <source>laisse %1 of %2 is not in %2&apos;s ML.txt as a reference laisse: the correspondence lists show &quot;-&quot; for it</source>
        <translation>la laisse %1 de %2 n&apos;est pas dans le ML.txt de %2 comme laisse de référence : les listes de correspondance affichent « - » pour elle</translation>
    </message>
</context>
<context>
    <name>TextFileScan</name>
    <message>
        <source>starts with a byte-order mark; the program skips it, other tools may not</source>
        <translation>commence par une marque d&apos;ordre des octets ; le programme la saute, d&apos;autres outils peut-être pas</translation>
    </message>
    <message>
        <source>line ends with %1 where the file&apos;s first lines end with %2 (mixed line ends)</source>
        <translation>la ligne se termine par %1 alors que les premières lignes du fichier se terminent par %2 (fins de ligne mêlées)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>est illisible : %1</translation>
    </message>
    <message>
        <source>not UTF-8: the program shows replacement characters here</source>
        <translation>pas en UTF-8 : le programme affiche ici des caractères de remplacement</translation>
    </message>
    <message>
        <source>not UTF-8: the program shows replacement characters here and on %1 more lines</source>
        <translation>pas en UTF-8 : le programme affiche des caractères de remplacement ici et sur %1 autres lignes</translation>
    </message>
    <message>
        <source>reading stopped early: %1</source>
        <translation>lecture arrêtée avant la fin : %1</translation>
    </message>
</context>
<context>
    <name>ThisApp</name>
    <message>
        <source>Corvane looks for a file named exactly &quot;%1&quot; (capitals count) in these folders, in this order:</source>
        <translation>Corvane cherche un fichier nommé exactement « %1 » (majuscules comprises) dans ces dossiers, dans cet ordre :</translation>
    </message>
    <message>
        <source>Another running Corvane reads data that did not come from %1. Quit it and start Corvane again.</source>
        <translation>Un autre Corvane en cours lit des données qui ne viennent pas de %1. Quittez-le et relancez Corvane.</translation>
    </message>
    <message>
        <source>Some data files are damaged in the archive or could not be read completely; Corvane goes on with what it could load.</source>
        <translation>Certains fichiers de données sont endommagés dans l&apos;archive ou n&apos;ont pas pu être lus entièrement ; Corvane continue avec ce qu&apos;il a pu charger.</translation>
    </message>
</context>
<context>
    <name>Tradition</name>
    <message>
        <source>No two of the witnesses share a place in the range.</source>
        <translation>Aucun couple de témoins ne partage un lieu dans l&apos;intervalle.</translation>
    </message>
    <message>
        <source>There is no witness %1.</source>
        <translation>Il n&apos;y a pas de témoin %1.</translation>
    </message>
    <message>
        <source>At least two witnesses are needed to compare them.</source>
        <translation>Il faut au moins deux témoins pour les comparer.</translation>
    </message>
    <message>
        <source>The range %1 to %2 holds no laisse.</source>
        <translation>L&apos;intervalle de %1 à %2 ne contient aucune laisse.</translation>
    </message>
    <message>
        <source>No witness has a laisse in the range.</source>
        <translation>Aucun témoin n&apos;a de laisse dans l&apos;intervalle.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>Laisse %1 of %2 was passed over: %3</source>
        <translation>La laisse %1 de %2 a été passée : %3</translation>
    </message>
    <message>
        <source>%1 tree of %2 witnesses, laisses %3 to %4 of %5, %6 differences</source>
        <translation>Arbre %1 de %2 témoins, laisses %3 à %4 de %5, différences %6</translation>
    </message>
    <message>
        <source>Neighbour-joining</source>
        <translation>Neighbour-joining</translation>
    </message>
    <message>
        <source>substantive and orthographic</source>
        <translation>substantielles et graphiques</translation>
    </message>
    <message>
        <source>substantive</source>
        <translation>substantielles</translation>
    </message>
    <message>
        <source>Fewer than two witnesses share enough places (%1 units) to be measured.</source>
        <translation>Moins de deux témoins partagent assez de lieux (%1 unités) pour être mesurés.</translation>
    </message>
    <message>
        <source>Window: laisses %1 to %2 of %3 (%4 places)</source>
        <translation>Fenêtre : laisses %1 à %2 de %3 (%4 lieux)</translation>
    </message>
    <message>
        <source>%1 shares too few places with any other witness here.</source>
        <translation>%1 partage trop peu de lieux avec tout autre témoin ici.</translation>
    </message>
    <message>
        <source>Nearest to %1: %2, distance %3 here, %4 over the whole range</source>
        <translation>Le plus proche de %1 : %2, distance %3 ici, %4 sur tout l&apos;intervalle</translation>
    </message>
    <message>
        <source>too few shared places</source>
        <translation>trop peu de lieux communs</translation>
    </message>
    <message>
        <source>The width must be %1 to %2 pixels.</source>
        <translation>La largeur doit être de %1 à %2 pixels.</translation>
    </message>
    <message>
        <source>The SVG could not be written.</source>
        <translation>Le SVG n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The PNG could not be written.</source>
        <translation>Le PNG n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>TraditionalEntry</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>cannot start compressing %1</source>
        <translation>impossible de commencer à compresser %1</translation>
    </message>
</context>
<context>
    <name>WitnessCheck</name>
    <message>
        <source>missing witness folder: the witness %1 has no laisses</source>
        <translation>dossier de témoin manquant : le témoin %1 n&apos;a pas de laisses</translation>
    </message>
    <message>
        <source>verse</source>
        <translation>vers</translation>
    </message>
    <message>
        <source>laisse</source>
        <translation>laisse</translation>
    </message>
    <message>
        <source>missing index file: the witness loads without it</source>
        <translation>fichier d&apos;index manquant : le témoin est chargé sans lui</translation>
    </message>
    <message>
        <source>missing: the program says that the text of %1 is not yet available</source>
        <translation>manquant : le programme dit que le texte de %1 n&apos;est pas encore disponible</translation>
    </message>
    <message>
        <source>laisse %1 is also on line %2: this line replaces it, so the lines listed there are never shown</source>
        <translation>la laisse %1 est aussi à la ligne %2 : cette ligne la remplace, si bien que les lignes qu&apos;elle y indique ne sont jamais affichées</translation>
    </message>
    <message>
        <source>position &quot;%1&quot; names no line of Texte.txt</source>
        <translation>la position « %1 » ne nomme aucune ligne de Texte.txt</translation>
    </message>
    <message>
        <source>verse %1 is also on line %2: this line replaces it</source>
        <translation>le vers %1 est aussi à la ligne %2 : cette ligne le remplace</translation>
    </message>
    <message>
        <source>laisse &quot;%1&quot; is not in LV.txt: looking up verse %2 finds nothing</source>
        <translation>la laisse « %1 » n&apos;est pas dans LV.txt : consulter le vers %2 ne trouve rien</translation>
    </message>
    <message>
        <source>reference %1</source>
        <translation>référence %1</translation>
    </message>
    <message>
        <source>%1 %2 is also on line %3: only this line&apos;s reference number counts for it, so the two directions of the index are not each other&apos;s inverse</source>
        <translation>%1 %2 est aussi à la ligne %3 : seul le numéro de référence de cette ligne compte pour lui, si bien que les deux sens de l&apos;index ne sont pas inverses l&apos;un de l&apos;autre</translation>
    </message>
    <message>
        <source>reference %1 %2 is also on line %3: it leads only to this line&apos;s %1, so the two directions of the index are not each other&apos;s inverse</source>
        <translation>la référence %1 %2 est aussi à la ligne %3 : elle ne mène qu&apos;au %1 de cette ligne, si bien que les deux sens de l&apos;index ne sont pas inverses l&apos;un de l&apos;autre</translation>
    </message>
    <message>
        <source>%1 field(s) instead of four (folio, laisse, verse, text): the display shows empty cells</source>
        <translation>%1 champ(s) au lieu de quatre (folio, laisse, vers, texte) : l&apos;affichage montre des cellules vides</translation>
    </message>
    <message>
        <source>more than four fields: the text after the fourth tab is not shown</source>
        <translation>plus de quatre champs : le texte après la quatrième tabulation n&apos;est pas affiché</translation>
    </message>
    <message>
        <source>verse &quot;%1&quot; is not in VL.txt: it cannot be looked up</source>
        <translation>le vers « %1 » n&apos;est pas dans VL.txt : il ne peut pas être consulté</translation>
    </message>
    <message>
        <source>names line %1, but Texte.txt has %2 lines: that line is never shown</source>
        <translation>nomme la ligne %1, mais Texte.txt a %2 lignes : cette ligne n&apos;est jamais affichée</translation>
    </message>
</context>
<context>
    <name>corvane-cli</name>
    <message>
        <source>%1: unexpected argument %2</source>
        <translation>%1 : argument inattendu %2</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %1: %n page(s)</source>
        <translation>
            <numerusform>%1 écrit : %n page</numerusform>
            <numerusform>%1 écrit : %n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>choose S (P, T, L, C, V7, V4, O) in the witness menu</source>
        <translation>choisir S (P, T, L, C, V7, V4, O) dans le menu des témoins</translation>
    </message>
    <message>
        <source>choose position N of the edition menu (0 Electronic Edition, 1 Dravelle)</source>
        <translation>choisir la position N du menu des éditions (0 édition électronique, 1 Dravelle)</translation>
    </message>
    <message>
        <source>choose position N of the Laisse/Verse menu</source>
        <translation>choisir la position N du menu Laisse/Vers</translation>
    </message>
    <message>
        <source>set the search field to TEXT</source>
        <translation>mettre TEXT dans le champ de recherche</translation>
    </message>
    <message>
        <source>press OK</source>
        <translation>appuyer sur OK</translation>
    </message>
    <message>
        <source>press the previous laisse button</source>
        <translation>appuyer sur le bouton de la laisse précédente</translation>
    </message>
    <message>
        <source>press the next laisse button</source>
        <translation>appuyer sur le bouton de la laisse suivante</translation>
    </message>
    <message>
        <source>go back to the place read before (looked up or opened from a list)</source>
        <translation>revenir au lieu lu auparavant (consulté ou ouvert depuis une liste)</translation>
    </message>
    <message>
        <source>go forward again to the place left with back</source>
        <translation>avancer de nouveau vers le lieu quitté avec back</translation>
    </message>
    <message>
        <source>open laisse L of witness S, verse V selected (its own numbering), as a search hit or the map opens it</source>
        <translation>ouvrir la laisse L du témoin S, le vers V sélectionné (sa numérotation propre), comme l&apos;ouvre un résultat de recherche ou la carte</translation>
    </message>
    <message>
        <source>select row R of correspondence list L (0 to 3); R = -1 clears it</source>
        <translation>sélectionner la ligne R de la liste de correspondance L (0 à 3) ; R = -1 l&apos;efface</translation>
    </message>
    <message>
        <source>make these rows the text list&apos;s selection (none: clear it)</source>
        <translation>faire de ces lignes la sélection de la liste du texte (aucune : l&apos;effacer)</translation>
    </message>
    <message>
        <source>choose item N (0, 1, 2) of the copy button&apos;s menu</source>
        <translation>choisir l&apos;élément N (0, 1, 2) du menu du bouton de copie</translation>
    </message>
    <message>
        <source>set the size box&apos;s text to TEXT</source>
        <translation>mettre TEXT dans la zone de taille</translation>
    </message>
    <message>
        <source>Reads the actions of a reader from standard input, one per line, and prints the window&apos;s state as one line of JSON after each.</source>
        <translation>Lit les actions d&apos;un lecteur sur l&apos;entrée standard, une par ligne, et affiche l&apos;état de la fenêtre sur une ligne JSON après chacune.</translation>
    </message>
    <message>
        <source>Input of the session command, one action per line:</source>
        <translation>Entrée de la commande session, une action par ligne :</translation>
    </message>
</context>
<context>
    <name>corvane::ApparatusDialog</name>
    <message>
        <source>Reference numbering</source>
        <translation>Numérotation de référence</translation>
    </message>
    <message>
        <source>Positive (the lemma&apos;s witnesses too)</source>
        <translation>Positif (avec les témoins du lemme)</translation>
    </message>
    <message>
        <source>Negative (dissenting witnesses only)</source>
        <translation>Négatif (témoins divergents seulement)</translation>
    </message>
    <message>
        <source>Export Apparatus</source>
        <translation>Exporter l&apos;apparat</translation>
    </message>
    <message>
        <source>In a second apparatus</source>
        <translation>Dans un second apparat</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Omises</translation>
    </message>
    <message>
        <source>LaTeX document (reledmac)</source>
        <translation>Document LaTeX (reledmac)</translation>
    </message>
    <message>
        <source>LaTeX, numbered text only</source>
        <translation>LaTeX, texte numéroté seul</translation>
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
        <translation>à</translation>
    </message>
    <message>
        <source>Base witness:</source>
        <translation>Témoin de base :</translation>
    </message>
    <message>
        <source>Laisses:</source>
        <translation>Laisses :</translation>
    </message>
    <message>
        <source>Apparatus:</source>
        <translation>Apparat :</translation>
    </message>
    <message>
        <source>Orthographic variants:</source>
        <translation>Variantes graphiques :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>The range is empty: the last laisse comes before the first.</source>
        <translation>L&apos;intervalle est vide : la dernière laisse précède la première.</translation>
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
        <translation>Éd. électr.</translation>
    </message>
</context>
<context>
    <name>corvane::FacsimileDock</name>
    <message>
        <source>Facsimile</source>
        <translation>Fac-similé</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Zoom arrière (-)</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Zoom avant (+)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Fit the width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Fit the page</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>Rotate by 90°</source>
        <translation>Tourner de 90°</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Look up a laisse to see its folio.</source>
        <translation>Consultez une laisse pour voir son folio.</translation>
    </message>
    <message>
        <source>No laisse is shown.</source>
        <translation>Aucune laisse n&apos;est affichée.</translation>
    </message>
    <message>
        <source>%1, fol. %2</source>
        <translation>%1, fol. %2</translation>
    </message>
    <message>
        <source>Loading folio %1 of %2…</source>
        <translation>Chargement du folio %1 de %2…</translation>
    </message>
    <message>
        <source>The folio before (Page Up)</source>
        <translation>Le folio précédent (Page préc.)</translation>
    </message>
    <message>
        <source>The folio after (Page Down)</source>
        <translation>Le folio suivant (Page suiv.)</translation>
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
        <translation>Vers %1 : %2</translation>
    </message>
    <message>
        <source>outlined</source>
        <translation>encadré</translation>
    </message>
    <message>
        <source>Facsimile</source>
        <translation>Fac-similé</translation>
    </message>
    <message>
        <source>Facsimile of %1</source>
        <translation>Fac-similé de %1</translation>
    </message>
    <message>
        <source>Its lines are read one by one: the arrow keys mark one, Return opens its verse. + and - zoom, Ctrl and the arrow keys pan, Page Up and Page Down turn the page.</source>
        <translation>Ses lignes se lisent une à une : les flèches en marquent une, Entrée ouvre son vers. + et - agrandissent ou réduisent, Ctrl et les flèches déplacent la page, Page préc. et Page suiv. tournent le folio.</translation>
    </message>
</context>
<context>
    <name>corvane::FacsimilesDialog</name>
    <message>
        <source>Facsimiles</source>
        <translation>Fac-similés</translation>
    </message>
    <message>
        <source>For each witness, a folder of folio images (4r.jpg, 4r.png, 4r.tif… and an optional zones.txt) or a IIIF Presentation 3 manifest (a file or an http(s) address). A witness without a choice uses the demo facsimiles, if any.</source>
        <translation>Pour chaque témoin, un dossier d&apos;images des folios (4r.jpg, 4r.png, 4r.tif… et un zones.txt facultatif) ou un manifeste IIIF Presentation 3 (un fichier ou une adresse http(s)). Un témoin sans choix utilise les fac-similés de démonstration, s&apos;il y en a.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Manifest</source>
        <translation>Manifeste</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Manifest of %1</source>
        <translation>Manifeste de %1</translation>
    </message>
    <message>
        <source>IIIF manifests (*.json);;All files (*)</source>
        <translation>Manifestes IIIF (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Folio images of %1</source>
        <translation>Images des folios de %1</translation>
    </message>
    <message>
        <source>Facsimile of %1</source>
        <translation>Fac-similé de %1</translation>
    </message>
    <message>
        <source>Folder or manifest of %1</source>
        <translation>Dossier ou manifeste de %1</translation>
    </message>
    <message>
        <source>Choose the folder or manifest of %1</source>
        <translation>Choisir le dossier ou le manifeste de %1</translation>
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
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>corvane::KwicView</name>
    <message>
        <source>1st word before</source>
        <translation>1er mot avant</translation>
    </message>
    <message>
        <source>2nd word before</source>
        <translation>2e mot avant</translation>
    </message>
    <message>
        <source>3rd word before</source>
        <translation>3e mot avant</translation>
    </message>
    <message>
        <source>1st word after</source>
        <translation>1er mot après</translation>
    </message>
    <message>
        <source>2nd word after</source>
        <translation>2e mot après</translation>
    </message>
    <message>
        <source>3rd word after</source>
        <translation>3e mot après</translation>
    </message>
    <message>
        <source>Witness</source>
        <translation>Témoin</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Witnesses</source>
        <translation>Témoins</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the selected rows (or all) as tab-separated text</source>
        <translation>Copier les lignes sélectionnées (ou toutes) en texte séparé par des tabulations</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Save the rows shown as CSV or TSV (UTF-8)</source>
        <translation>Enregistrer les lignes affichées en CSV ou TSV (UTF-8)</translation>
    </message>
    <message>
        <source>No occurrence in these witnesses.</source>
        <translation>Aucune occurrence dans ces témoins.</translation>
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
        <translation>par témoin : %1</translation>
    </message>
    <message>
        <source>per spelling: %1</source>
        <translation>par graphie : %1</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, séparé par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>TSV, tab-separated (*.tsv *.txt)</source>
        <translation>TSV, séparé par des tabulations (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>Export the concordance</source>
        <translation>Exporter la concordance</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>corvane::MainMenuBar</name>
    <message>
        <source>ファイル</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Synoptic View</source>
        <translation>Vue synoptique</translation>
    </message>
    <message>
        <source>Export Synopsis…</source>
        <translation>Exporter la synopse…</translation>
    </message>
    <message>
        <source>Map of the Poem</source>
        <translation>Carte du poème</translation>
    </message>
    <message>
        <source>Export Map…</source>
        <translation>Exporter la carte…</translation>
    </message>
    <message>
        <source>Export Apparatus…</source>
        <translation>Exporter l&apos;apparat…</translation>
    </message>
    <message>
        <source>Tradition Measured…</source>
        <translation>Mesure de la tradition…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Aperçu avant impression…</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>取り消す</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>カット</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>すべてを選択</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>すべての写本を検索…</source>
        <translation>Rechercher dans tous les manuscrits…</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Add Bookmark…</source>
        <translation>Ajouter un signet…</translation>
    </message>
    <message>
        <source>Notes Panel</source>
        <translation>Panneau des notes</translation>
    </message>
    <message>
        <source>Bookmarks…</source>
        <translation>Signets…</translation>
    </message>
    <message>
        <source>Reading Lists…</source>
        <translation>Listes de lecture…</translation>
    </message>
    <message>
        <source>Export Notes…</source>
        <translation>Exporter les notes…</translation>
    </message>
    <message>
        <source>Import Notes…</source>
        <translation>Importer des notes…</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>As Designed</source>
        <translation>Telle que conçue</translation>
    </message>
    <message>
        <source>Facsimile</source>
        <translation>Fac-similé</translation>
    </message>
    <message>
        <source>Facsimiles…</source>
        <translation>Fac-similés…</translation>
    </message>
</context>
<context>
    <name>corvane::MainWindow</name>
    <message>
        <source>Export Apparatus</source>
        <translation>Exporter l&apos;apparat</translation>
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
        <translation>Vers</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manuscrit</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Laisse/Verse</source>
        <translation>Laisse/Vers</translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Police : </translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>Prevous Laisse</source>
        <translation>Laisse précédente</translation>
    </message>
    <message>
        <source>Next Laisse</source>
        <translation>Laisse suivante</translation>
    </message>
    <message>
        <source>Correspondence list %1</source>
        <translation>Liste de correspondance %1</translation>
    </message>
    <message>
        <source>Laisses at the same place in other witnesses; a click shows one. Ctrl+C copies the selected row.</source>
        <translation>Laisses au même lieu dans d&apos;autres témoins ; un clic en affiche une. Ctrl+C copie la ligne sélectionnée.</translation>
    </message>
    <message>
        <source>Title of correspondence list %1</source>
        <translation>Titre de la liste de correspondance %1</translation>
    </message>
    <message>
        <source>The correspondence table this list shows</source>
        <translation>La table de correspondance que montre cette liste</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Export Map</source>
        <translation>Exporter la carte</translation>
    </message>
    <message>
        <source>No data set is loaded.</source>
        <translation>Aucun jeu de données n&apos;est chargé.</translation>
    </message>
    <message>
        <source>No data set is loaded: %1 could not be read.</source>
        <translation>Aucun jeu de données n&apos;est chargé : %1 est illisible.</translation>
    </message>
    <message>
        <source>Corvane looks for a file named Data.zip in these folders, in this order: %1. Put an intact Data.zip in one of them and start Corvane again.</source>
        <translation>Corvane cherche un fichier nommé Data.zip dans ces dossiers, dans cet ordre : %1. Placez un Data.zip intact dans l&apos;un d&apos;eux et relancez Corvane.</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Ajouter un signet</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Libellé :</translation>
    </message>
    <message>
        <source>This verse has a note (Notes panel: Ctrl+Shift+O)</source>
        <translation>Ce vers a une note (panneau des notes : Ctrl+Maj+O)</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <translation>Exporter les notes</translation>
    </message>
    <message>
        <source>JSON (*.json);;CSV (*.csv);;TEI (*.xml)</source>
        <translation>JSON (*.json);;CSV (*.csv);;TEI (*.xml)</translation>
    </message>
    <message>
        <source>Import Notes</source>
        <translation>Importer des notes</translation>
    </message>
    <message>
        <source>Added %1, updated %2, unchanged %3.</source>
        <translation>%1 ajoutées, %2 mises à jour, %3 inchangées.</translation>
    </message>
    <message>
        <source>Changed on both sides, both kept: %1</source>
        <translation>Modifiées des deux côtés, les deux sont gardées : %1</translation>
    </message>
    <message>
        <source>This view shows nothing to print yet.</source>
        <translation>Cette vue n&apos;a encore rien à imprimer.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The choice of language could not be saved: %1</source>
        <translation>Le choix de la langue n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>The language chosen shows from the next start of Corvane.</source>
        <translation>La langue choisie s&apos;affiche au prochain démarrage de Corvane.</translation>
    </message>
    <message>
        <source>Facsimiles</source>
        <translation>Fac-similés</translation>
    </message>
    <message>
        <source>Notes exports (*.json *.csv *.xml *.tei);;JSON (*.json);;CSV (*.csv);;TEI (*.xml *.tei)</source>
        <translation>Exports de notes (*.json *.csv *.xml *.tei);;JSON (*.json);;CSV (*.csv);;TEI (*.xml *.tei)</translation>
    </message>
    <message>
        <source>Nothing was imported: there is no notes database.</source>
        <translation>Rien n&apos;a été importé : il n&apos;y a pas de base de notes.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Rien n&apos;a été importé : %1</translation>
    </message>
</context>
<context>
    <name>corvane::MapWindow</name>
    <message>
        <source>Corvane : map of the poem</source>
        <translation>Corvane : carte du poème</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Whole poem</source>
        <translation>Poème entier</translation>
    </message>
    <message>
        <source>Export map…</source>
        <translation>Exporter la carte…</translation>
    </message>
    <message>
        <source>Wheel: zoom · drag: pan · hover: numbers · click: open the laisse · arrow keys: move to a laisse · Return: open it</source>
        <translation>Molette : zoom · glisser : déplacer · survol : numéros · clic : ouvrir la laisse · flèches : aller à une laisse · Entrée : l&apos;ouvrir</translation>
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
        <translation>◀ Retour</translation>
    </message>
    <message>
        <source>Go back to the place read before</source>
        <translation>Revenir au lieu lu auparavant</translation>
    </message>
    <message>
        <source>Forward ▶</source>
        <translation>Avancer ▶</translation>
    </message>
    <message>
        <source>Go forward again to the place left with Back</source>
        <translation>Avancer de nouveau vers le lieu quitté avec Retour</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>Où vous êtes</translation>
    </message>
    <message>
        <source>The witness, the laisse in its own and in Dravelle&apos;s numbering, and the verses the text list shows</source>
        <translation>Le témoin, la laisse dans sa numérotation propre et dans celle de Dravelle, et les vers que montre la liste du texte</translation>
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
        <translation>Chercher dans les notes et leurs étiquettes</translation>
    </message>
    <message>
        <source>The note, in Markdown: *italic*, **bold**, - lists</source>
        <translation>La note, en Markdown : *italique*, **gras**, - listes</translation>
    </message>
    <message>
        <source>Tags, separated by commas</source>
        <translation>Étiquettes, séparées par des virgules</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the note (Ctrl+S)</source>
        <translation>Enregistrer la note (Ctrl+S)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Notes that match</source>
        <translation>Notes correspondantes</translation>
    </message>
    <message>
        <source>No laisse shown</source>
        <translation>Aucune laisse affichée</translation>
    </message>
    <message>
        <source>Notes on %1 laisse %2</source>
        <translation>Notes sur %1 laisse %2</translation>
    </message>
    <message>
        <source>Search the notes</source>
        <translation>Chercher dans les notes</translation>
    </message>
    <message>
        <source>The note as it reads</source>
        <translation>La note telle qu&apos;elle se lit</translation>
    </message>
    <message>
        <source>The note, in Markdown</source>
        <translation>La note, en Markdown</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
</context>
<context>
    <name>corvane::NotesResultsTree</name>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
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
        <translation>Signets et listes de lecture</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>New Reading List</source>
        <translation>Nouvelle liste de lecture</translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation>Nom de la liste :</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Supprimer la liste</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Open in Order</source>
        <translation>Ouvrir dans l&apos;ordre</translation>
    </message>
    <message>
        <source>Reading Lists</source>
        <translation>Listes de lecture</translation>
    </message>
    <message>
        <source>&amp;New List…</source>
        <translation>&amp;Nouvelle liste…</translation>
    </message>
    <message>
        <source>&amp;Add Place Read</source>
        <translation>&amp;Ajouter le lieu lu</translation>
    </message>
</context>
<context>
    <name>corvane::ReadingSession</name>
    <message>
        <source>No data set is loaded</source>
        <translation>Aucun jeu de données n&apos;est chargé</translation>
    </message>
    <message>
        <source>No laisse shown</source>
        <translation>Aucune laisse affichée</translation>
    </message>
    <message>
        <source>Witness %1, laisse %2</source>
        <translation>Témoin %1, laisse %2</translation>
    </message>
    <message>
        <source> (no Dravelle number)</source>
        <translation> (sans numéro Dravelle)</translation>
    </message>
    <message>
        <source> (Dravelle %1)</source>
        <translation> (Dravelle %1)</translation>
    </message>
    <message>
        <source>, verse %1</source>
        <translation>, vers %1</translation>
    </message>
    <message>
        <source>, verses %1–%2</source>
        <translation>, vers %1–%2</translation>
    </message>
    <message>
        <source>This is the text of ms. </source>
        <translation>Voici le texte du ms. </translation>
    </message>
    <message>
        <source>1: Row data.</source>
        <translation>1 : Données brutes.</translation>
    </message>
    <message>
        <source>2: Remove markings.</source>
        <translation>2 : Sans les marques.</translation>
    </message>
    <message>
        <source>3: Arrange for citation.</source>
        <translation>3 : Disposé pour la citation.</translation>
    </message>
    <message>
        <source>You can get the laisse text from laisse of verse number.</source>
        <translation>Le texte de la laisse s&apos;obtient par le numéro de laisse ou de vers.</translation>
    </message>
    <message>
        <source>No data set is loaded: there is nothing to read.</source>
        <translation>Aucun jeu de données n&apos;est chargé : il n&apos;y a rien à lire.</translation>
    </message>
    <message>
        <source>名称未設定</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Verse %1 does not exist.</source>
        <translation>Le vers %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Laisse %1 does not exist.</source>
        <translation>La laisse %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Sorry, the text of %1 is not yet available.</source>
        <translation>Désolé, le texte de %1 n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>The text of %1 cannot be read: %2</source>
        <translation>Le texte de %1 est illisible : %2</translation>
    </message>
    <message>
        <source>Electronic Edition</source>
        <translation>Éd. électronique</translation>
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
        <translation>Rechercher dans tous les témoins</translation>
    </message>
    <message>
        <source>Words, &quot;a phrase&quot;, prefix*, AND, OR, NOT, NEAR(…)</source>
        <translation>Mots, &quot;une expression&quot;, préfixe*, AND, OR, NOT, NEAR(…)</translation>
    </message>
    <message>
        <source>Spelling variants</source>
        <translation>Variantes graphiques</translation>
    </message>
    <message>
        <source>Fold Old French spelling variants: u/v, i/j/y, c/k/qu, doubled consonants, final -z/-x/-s, initial h</source>
        <translation>Confondre les variantes graphiques de l&apos;ancien français : u/v, i/j/y, c/k/qu, consonnes doubles, -z/-x/-s finals, h initial</translation>
    </message>
    <message>
        <source>Witnesses</source>
        <translation>Témoins</translation>
    </message>
    <message>
        <source>Indexing the witnesses… %p%</source>
        <translation>Indexation des témoins… %p %</translation>
    </message>
    <message>
        <source>&amp;Verses</source>
        <translation>&amp;Vers</translation>
    </message>
    <message>
        <source>&amp;Keyword in context</source>
        <translation>&amp;Mot-clé en contexte</translation>
    </message>
    <message>
        <source>The search index could not be built.</source>
        <translation>L&apos;index de recherche n&apos;a pas pu être construit.</translation>
    </message>
    <message>
        <source>No data set is loaded.</source>
        <translation>Aucun jeu de données n&apos;est chargé.</translation>
    </message>
    <message>
        <source>The search runs as soon as the witnesses are indexed.</source>
        <translation>La recherche démarre dès que les témoins sont indexés.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message numerus="yes">
        <source>%n verse(s) found so far; searching on…</source>
        <translation>
            <numerusform>%n vers trouvé jusqu&apos;ici ; la recherche continue…</numerusform>
            <numerusform>%n vers trouvés jusqu&apos;ici ; la recherche continue…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verse(s) found</source>
        <translation>
            <numerusform>%n vers trouvé</numerusform>
            <numerusform>%n vers trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>(the first %1 listed)</source>
        <translation>(les %1 premiers listés)</translation>
    </message>
    <message>
        <source>Search every witness for</source>
        <translation>Rechercher dans tous les témoins</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Verses found</source>
        <translation>Vers trouvés</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Search the texts of the witnesses, or your notes and their tags</source>
        <translation>Chercher dans les textes des témoins, ou dans vos notes et leurs étiquettes</translation>
    </message>
    <message>
        <source>Words of your notes or tags, &quot;a phrase&quot;, prefix*, AND, OR, NOT</source>
        <translation>Mots de vos notes ou étiquettes, &quot;une expression&quot;, préfixe*, AND, OR, NOT</translation>
    </message>
    <message>
        <source>There is no notes database to search.</source>
        <translation>Il n&apos;y a pas de base de notes où chercher.</translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) found</source>
        <translation>
            <numerusform>%n note trouvée</numerusform>
            <numerusform>%n notes trouvées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>More than %n notes found (the latest changed listed)</source>
        <translation>
            <numerusform>Plus de %n note trouvée (les dernières modifiées sont listées)</numerusform>
            <numerusform>Plus de %n notes trouvées (les dernières modifiées sont listées)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::SearchResultsTree</name>
    <message>
        <source>Witness</source>
        <translation>Témoin</translation>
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
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>Ref. verse</source>
        <translation>Vers réf.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message numerus="yes">
        <source>Outside the reference edition (%n verses)</source>
        <translation>
            <numerusform>Hors de l&apos;édition de référence (%n vers)</numerusform>
            <numerusform>Hors de l&apos;édition de référence (%n vers)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Laisse %1 (%n verses)</source>
        <translation>
            <numerusform>Laisse %1 (%n vers)</numerusform>
            <numerusform>Laisse %1 (%n vers)</numerusform>
        </translation>
    </message>
    <message>
        <source>Witness %1, laisse %2, verse %3: %4. Found: %5</source>
        <translation>Témoin %1, laisse %2, vers %3 : %4. Trouvé : %5</translation>
    </message>
</context>
<context>
    <name>corvane::StartupProgressWindow</name>
    <message>
        <source>Corvane is starting</source>
        <translation>Démarrage de Corvane</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>corvane::SynopsisLegend</name>
    <message>
        <source>Legend of the marks</source>
        <translation>Légende des marques</translation>
    </message>
</context>
<context>
    <name>corvane::SynopsisWindow</name>
    <message>
        <source>Synoptic View</source>
        <translation>Vue synoptique</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Base :</translation>
    </message>
    <message>
        <source>The witness the others are compared with</source>
        <translation>Le témoin auquel les autres sont comparés</translation>
    </message>
    <message>
        <source>Witness looked up</source>
        <translation>Témoin consulté</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Afficher :</translation>
    </message>
    <message>
        <source>Wrap verses</source>
        <translation>Renvoyer les vers à la ligne</translation>
    </message>
    <message>
        <source>Wrap long verses within their column, the columns sharing the window&apos;s width</source>
        <translation>Renvoyer à la ligne les vers longs dans leur colonne, les colonnes se partageant la largeur de la fenêtre</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Look up a laisse in the main window to see it in every witness.</source>
        <translation>Consultez une laisse dans la fenêtre principale pour la voir dans chaque témoin.</translation>
    </message>
    <message>
        <source>Building the synopsis of laisse %1 of %2…</source>
        <translation>Construction de la synopse de la laisse %1 de %2…</translation>
    </message>
    <message>
        <source>Laisse %1 of %2 in every witness; compared with %3.</source>
        <translation>Laisse %1 de %2 dans chaque témoin ; comparée à %3.</translation>
    </message>
    <message>
        <source>fol. %1, laisse %2, verse %3</source>
        <translation>fol. %1, laisse %2, vers %3</translation>
    </message>
    <message>
        <source>There is no synopsis to export.</source>
        <translation>Il n&apos;y a pas de synopse à exporter.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>TEI P5 document (*.xml)</source>
        <translation>Document TEI P5 (*.xml)</translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation>Page HTML (*.html)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Export Synopsis</source>
        <translation>Exporter la synopse</translation>
    </message>
    <message>
        <source>Page &amp;images</source>
        <translation>&amp;Images des pages</translation>
    </message>
    <message>
        <source>Each verse&apos;s line cut from its folio, under its text</source>
        <translation>La ligne de chaque vers découpée dans son folio, sous son texte</translation>
    </message>
    <message>
        <source>Synopsis: one column per witness, one row per aligned verse</source>
        <translation>Synopse : une colonne par témoin, une ligne par vers aligné</translation>
    </message>
    <message>
        <source>%1: no verse here</source>
        <translation>%1 : pas de vers ici</translation>
    </message>
</context>
<context>
    <name>corvane::ToolWindow</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>corvane::TraditionWindow</name>
    <message>
        <source>Corvane : the tradition measured</source>
        <translation>Corvane : la tradition mesurée</translation>
    </message>
    <message>
        <source>last</source>
        <translation>dernière</translation>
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
        <translation>Compter les différences graphiques</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Show on the &amp;map</source>
        <translation>Montrer sur la &amp;carte</translation>
    </message>
    <message>
        <source>Laisses</source>
        <translation>Laisses</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Au moins</translation>
    </message>
    <message>
        <source>Collating every place of the range…</source>
        <translation>Collation de chaque lieu de l&apos;intervalle…</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 and %2: %3 shared units, %4 differing in substance, %5 in spelling only; %6 units only in %1, %7 only in %2</source>
        <translation>%1 et %2 : %3 unités communes, %4 divergentes en substance, %5 en graphie seulement ; %6 unités seulement dans %1, %7 seulement dans %2</translation>
    </message>
    <message>
        <source>%1 places collated.</source>
        <translation>%1 lieux collationnés.</translation>
    </message>
    <message>
        <source>Too few shared places for the tree: %1.</source>
        <translation>Trop peu de lieux communs pour l&apos;arbre : %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n place(s) passed over.</source>
        <translation>
            <numerusform>%n lieu passé.</numerusform>
            <numerusform>%n lieux passés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (*.%2)</source>
        <translation>%1 (*.%2)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Give the file one of the suffixes offered.</source>
        <translation>Donnez au fichier l&apos;un des suffixes proposés.</translation>
    </message>
    <message>
        <source>First laisse</source>
        <translation>Première laisse</translation>
    </message>
    <message>
        <source>Last laisse</source>
        <translation>Dernière laisse</translation>
    </message>
    <message>
        <source>Tree method</source>
        <translation>Méthode de l&apos;arbre</translation>
    </message>
    <message>
        <source>Window, in laisses</source>
        <translation>Fenêtre, en laisses</translation>
    </message>
    <message>
        <source>At least, shared units a pair needs</source>
        <translation>Au moins : unités communes nécessaires à une paire</translation>
    </message>
    <message>
        <source>Distances between the witnesses</source>
        <translation>Distances entre les témoins</translation>
    </message>
    <message>
        <source>Tree of the witnesses</source>
        <translation>Arbre des témoins</translation>
    </message>
</context>
<context>
    <name>corvane::TreeCanvas</name>
    <message>
        <source>Root, over %1</source>
        <translation>Racine, au-dessus de %1</translation>
    </message>
    <message>
        <source>Witness %1, branch %2</source>
        <translation>Témoin %1, branche %2</translation>
    </message>
    <message>
        <source>Group of %1, branch %2</source>
        <translation>Groupe de %1, branche %2</translation>
    </message>
    <message>
        <source>Tree of the witnesses</source>
        <translation>Arbre des témoins</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Reader and concordance for the manuscripts of an epic poem.</source>
        <translation>Lecteur et concordance des manuscrits d&apos;un poème épique.</translation>
    </message>
    <message>
        <source>corvane takes no arguments; see corvane --help</source>
        <translation>corvane n&apos;accepte aucun argument ; voir corvane --help</translation>
    </message>
</context>
</TS>
