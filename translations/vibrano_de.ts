<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>vibrano::AccessibleTexts</name>
    <message>
        <source>A mass on a spring: its motion, plotted against time</source>
        <translation>Eine Masse an einer Feder: ihre Bewegung, über der Zeit aufgetragen</translation>
    </message>
    <message>
        <source>Mass, in kilograms</source>
        <translation>Masse, in Kilogramm</translation>
    </message>
    <message>
        <source>Caption of the mass field</source>
        <translation>Beschriftung des Felds für die Masse</translation>
    </message>
    <message>
        <source>Spring constant k, in newtons per metre</source>
        <translation>Federkonstante k, in Newton pro Meter</translation>
    </message>
    <message>
        <source>Caption of the spring constant field</source>
        <translation>Beschriftung des Felds für die Federkonstante</translation>
    </message>
    <message>
        <source>Initial displacement xo, in metres</source>
        <translation>Anfangsauslenkung xo, in Meter</translation>
    </message>
    <message>
        <source>Caption of the initial displacement field</source>
        <translation>Beschriftung des Felds für die Anfangsauslenkung</translation>
    </message>
    <message>
        <source>Initial velocity vo, in metres per second</source>
        <translation>Anfangsgeschwindigkeit vo, in Meter pro Sekunde</translation>
    </message>
    <message>
        <source>Caption of the initial velocity field</source>
        <translation>Beschriftung des Felds für die Anfangsgeschwindigkeit</translation>
    </message>
    <message>
        <source>The mass on the spring, in kilograms; read when RUN or RESET is pressed</source>
        <translation>Die Masse an der Feder, in Kilogramm; wird beim Drücken von START oder NEU gelesen</translation>
    </message>
    <message>
        <source>The spring&apos;s stiffness, in newtons per metre; read when RUN or RESET is pressed</source>
        <translation>Die Federkonstante, in Newton pro Meter; wird beim Drücken von START oder NEU gelesen</translation>
    </message>
    <message>
        <source>Where the mass starts, in metres from the middle; read when RUN or RESET is pressed</source>
        <translation>Wo die Masse startet, in Meter von der Mitte aus; wird beim Drücken von START oder NEU gelesen</translation>
    </message>
    <message>
        <source>How fast the mass starts, in metres per second; read when RUN or RESET is pressed</source>
        <translation>Wie schnell die Masse startet, in Meter pro Sekunde; wird beim Drücken von START oder NEU gelesen</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Reibung</translation>
    </message>
    <message>
        <source>Friction, how much it slows the mass: none, low, moderate or high</source>
        <translation>Reibung, wie stark sie die Masse bremst: keine, gering, mittel oder stark</translation>
    </message>
    <message>
        <source>Displacement x, in metres</source>
        <translation>Auslenkung x, in Meter</translation>
    </message>
    <message>
        <source>Caption of the displacement&apos;s value, in the red of its trace</source>
        <translation>Beschriftung des Werts der Auslenkung, im Rot ihrer Kurve</translation>
    </message>
    <message>
        <source>Velocity v, in metres per second</source>
        <translation>Geschwindigkeit v, in Meter pro Sekunde</translation>
    </message>
    <message>
        <source>Caption of the velocity&apos;s value, in the blue of its trace</source>
        <translation>Beschriftung des Werts der Geschwindigkeit, im Blau ihrer Kurve</translation>
    </message>
    <message>
        <source>Acceleration, in metres per second squared</source>
        <translation>Beschleunigung, in Meter pro Quadratsekunde</translation>
    </message>
    <message>
        <source>Caption of the acceleration&apos;s value, in the black of its trace</source>
        <translation>Beschriftung des Werts der Beschleunigung, im Schwarz ihrer Kurve</translation>
    </message>
    <message>
        <source>The displacement x where the run stopped, in metres</source>
        <translation>Die Auslenkung x, wo die Simulation angehalten hat, in Meter</translation>
    </message>
    <message>
        <source>The velocity v where the run stopped, in metres per second</source>
        <translation>Die Geschwindigkeit v, wo die Simulation angehalten hat, in Meter pro Sekunde</translation>
    </message>
    <message>
        <source>The acceleration where the run stopped, in metres per second squared</source>
        <translation>Die Beschleunigung, wo die Simulation angehalten hat, in Meter pro Quadratsekunde</translation>
    </message>
    <message>
        <source>The time t where the run stopped, in seconds</source>
        <translation>Die Zeit t, zu der die Simulation angehalten hat, in Sekunden</translation>
    </message>
    <message>
        <source>Strip: the mass on its track</source>
        <translation>Streifen: die Masse auf ihrer Bahn</translation>
    </message>
    <message>
        <source>Graph of x, v and acceleration against time</source>
        <translation>Diagramm von x, v und Beschleunigung über der Zeit</translation>
    </message>
    <message>
        <source>Reads the fields and puts the ball at its start, without running</source>
        <translation>Liest die Felder und setzt die Kugel an ihren Start, ohne die Simulation zu starten</translation>
    </message>
    <message>
        <source>Reads the fields and starts a run; pressed during a run, starts it over</source>
        <translation>Liest die Felder und startet eine Simulation; während einer Simulation gedrückt, beginnt sie von vorn</translation>
    </message>
    <message>
        <source>Ends the run; the graph and the values stay</source>
        <translation>Beendet die Simulation; das Diagramm und die Werte bleiben</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Writes the graph as Graph.bmp in the folder the program was started in</source>
        <translation>Speichert das Diagramm als Graph.bmp in dem Ordner, in dem das Programm gestartet wurde</translation>
    </message>
    <message>
        <source>Opens the report: amplitude, peak speed and acceleration, period, energy</source>
        <translation>Öffnet den Bericht: Amplitude, größte Geschwindigkeit und Beschleunigung, Schwingungsdauer, Energie</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Parameters and values</source>
        <translation>Parameter und Werte</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>The amplitude, the peak speed, the peak acceleration, the period and the total energy</source>
        <translation>Die Amplitude, die größte Geschwindigkeit, die größte Beschleunigung, die Schwingungsdauer und die Gesamtenergie</translation>
    </message>
    <message>
        <source>The motion in closed form, without friction</source>
        <translation>Die Bewegung in geschlossener Form, ohne Reibung</translation>
    </message>
    <message>
        <source>Lab view pages</source>
        <translation>Seiten der Laboransicht</translation>
    </message>
    <message>
        <source>The plots of the run, and its numbers beside the theory</source>
        <translation>Die Diagramme der Simulation und ihre Zahlen neben der Theorie</translation>
    </message>
    <message>
        <source>Plot of x, v and a against t</source>
        <translation>Diagramm von x, v und a über t</translation>
    </message>
    <message>
        <source>Displacement, velocity and acceleration, each on its own scale</source>
        <translation>Auslenkung, Geschwindigkeit und Beschleunigung, jede mit eigener Skala</translation>
    </message>
    <message>
        <source>Plot of the energies</source>
        <translation>Diagramm der Energien</translation>
    </message>
    <message>
        <source>Kinetic, potential and total energy, and what friction has taken, in joules</source>
        <translation>Kinetische Energie, Spannenergie und Gesamtenergie und was die Reibung abgegeben hat, in Joule</translation>
    </message>
    <message>
        <source>Phase portrait</source>
        <translation>Phasendiagramm</translation>
    </message>
    <message>
        <source>Velocity against displacement</source>
        <translation>Geschwindigkeit über der Auslenkung</translation>
    </message>
    <message>
        <source>Plot of the exact solution</source>
        <translation>Diagramm der exakten Lösung</translation>
    </message>
    <message>
        <source>The closed-form x beside the run&apos;s, and their difference</source>
        <translation>Das x in geschlossener Form neben dem der Simulation und ihre Differenz</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Copies t, x, v, a and the energies of every step as tab-separated text</source>
        <translation>Kopiert t, x, v, a und die Energien jedes Schritts als durch Tabulatoren getrennten Text</translation>
    </message>
    <message>
        <source>Numbers: theory and fit</source>
        <translation>Zahlen: Theorie und Anpassung</translation>
    </message>
    <message>
        <source>The damping numbers and the fit of the run, beside the theory</source>
        <translation>Die Kennzahlen der Dämpfung und die Anpassung der Simulation, neben der Theorie</translation>
    </message>
    <message>
        <source>Copy numbers</source>
        <translation>Zahlen kopieren</translation>
    </message>
    <message>
        <source>Copies the numbers as tab-separated text</source>
        <translation>Kopiert die Zahlen als durch Tabulatoren getrennten Text</translation>
    </message>
    <message>
        <source>x, %1 metres</source>
        <translation>x, %1 Meter</translation>
    </message>
    <message>
        <source>v, %1 metres per second</source>
        <translation>v, %1 Meter pro Sekunde</translation>
    </message>
    <message>
        <source>acceleration, %1 metres per second squared</source>
        <translation>Beschleunigung, %1 Meter pro Quadratsekunde</translation>
    </message>
    <message>
        <source>t, %1 seconds</source>
        <translation>t, %1 Sekunden</translation>
    </message>
    <message>
        <source>x, no value</source>
        <translation>x, kein Wert</translation>
    </message>
    <message>
        <source>v, no value</source>
        <translation>v, kein Wert</translation>
    </message>
    <message>
        <source>acceleration, no value</source>
        <translation>Beschleunigung, kein Wert</translation>
    </message>
    <message>
        <source>t, no value</source>
        <translation>t, kein Wert</translation>
    </message>
    <message>
        <source>No ball yet: RESET or RUN puts it on the track</source>
        <translation>Noch keine Kugel: NEU oder START setzt sie auf die Bahn</translation>
    </message>
    <message>
        <source>The ball is in the middle of the track</source>
        <translation>Die Kugel ist in der Mitte der Bahn</translation>
    </message>
    <message>
        <source>The ball is %1 metres right of the middle</source>
        <translation>Die Kugel ist %1 Meter rechts der Mitte</translation>
    </message>
    <message>
        <source>The ball is %1 metres left of the middle</source>
        <translation>Die Kugel ist %1 Meter links der Mitte</translation>
    </message>
    <message>
        <source>Empty but for its time axis, from 0 to %1 seconds: RUN plots x in red, v in blue and the acceleration in black against time</source>
        <translation>Leer bis auf die Zeitachse, von 0 bis %1 Sekunden: START zeichnet x in Rot, v in Blau und die Beschleunigung in Schwarz über der Zeit</translation>
    </message>
    <message>
        <source>Empty: RUN plots x in red, v in blue and the acceleration in black against time</source>
        <translation>Leer: START zeichnet x in Rot, v in Blau und die Beschleunigung in Schwarz über der Zeit</translation>
    </message>
    <message>
        <source>x in red, v in blue and the acceleration in black, against time from 0 to %1 seconds; the run went to %2 seconds. %3 %4 %5</source>
        <translation>x in Rot, v in Blau und die Beschleunigung in Schwarz, über der Zeit von 0 bis %1 Sekunden; die Simulation lief bis %2 Sekunden. %3 %4 %5</translation>
    </message>
    <message>
        <source>Largest x: %1 metres at %2 seconds.</source>
        <translation>Größtes x: %1 Meter bei %2 Sekunden.</translation>
    </message>
    <message>
        <source>Largest v: %1 metres per second at %2 seconds.</source>
        <translation>Größtes v: %1 Meter pro Sekunde bei %2 Sekunden.</translation>
    </message>
    <message>
        <source>Largest acceleration: %1 metres per second squared at %2 seconds.</source>
        <translation>Größte Beschleunigung: %1 Meter pro Quadratsekunde bei %2 Sekunden.</translation>
    </message>
</context>
<context>
    <name>vibrano::ButtonShortcuts</name>
    <message>
        <source>Keys: %1</source>
        <translation>Tasten: %1</translation>
    </message>
</context>
<context>
    <name>vibrano::Damping</name>
    <message>
        <source>underdamped</source>
        <translation>Schwingfall (schwach gedämpft)</translation>
    </message>
    <message>
        <source>critically damped</source>
        <translation>aperiodischer Grenzfall</translation>
    </message>
    <message>
        <source>overdamped</source>
        <translation>Kriechfall</translation>
    </message>
    <message>
        <source>undamped</source>
        <translation>ungedämpft</translation>
    </message>
</context>
<context>
    <name>vibrano::FrictionList</name>
    <message>
        <source>no friction </source>
        <translation>keine Reibung </translation>
    </message>
    <message>
        <source>friction low</source>
        <translation>Reibung gering</translation>
    </message>
    <message>
        <source>friction moderate</source>
        <translation>Reibung mittel</translation>
    </message>
    <message>
        <source>friction high</source>
        <translation>Reibung stark</translation>
    </message>
</context>
<context>
    <name>vibrano::GraphMenu</name>
    <message>
        <source>CSV, decimal point (*.csv)</source>
        <translation>CSV, Dezimalpunkt (*.csv)</translation>
    </message>
    <message>
        <source>CSV for a decimal-comma spreadsheet (*.csv)</source>
        <translation>CSV für Tabellenkalkulation mit Dezimalkomma (*.csv)</translation>
    </message>
    <message>
        <source>Save graph as...</source>
        <translation>Diagramm speichern unter...</translation>
    </message>
    <message>
        <source>Save data as CSV...</source>
        <translation>Daten als CSV speichern...</translation>
    </message>
    <message>
        <source>Lab view...</source>
        <translation>Laboransicht...</translation>
    </message>
    <message>
        <source>Save graph as</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp)</source>
        <translation>Bilder (*.png *.bmp)</translation>
    </message>
    <message>
        <source>The graph could not be saved as %1:
%2</source>
        <translation>Das Diagramm konnte nicht als %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Daten als CSV speichern</translation>
    </message>
    <message>
        <source>The data could not be saved as %1:
%2</source>
        <translation>Die Daten konnten nicht als %1 gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>vibrano::LabFigures</name>
    <message>
        <source>Displacement, velocity and acceleration</source>
        <translation>Auslenkung, Geschwindigkeit und Beschleunigung</translation>
    </message>
    <message>
        <source>x, displacement</source>
        <translation>x, Auslenkung</translation>
    </message>
    <message>
        <source>v, velocity</source>
        <translation>v, Geschwindigkeit</translation>
    </message>
    <message>
        <source>a, acceleration</source>
        <translation>a, Beschleunigung</translation>
    </message>
    <message>
        <source>Energy: kinetic m v²/2, potential k x²/2</source>
        <translation>Energie: kinetische m v²/2, Spannenergie k x²/2</translation>
    </message>
    <message>
        <source>kinetic</source>
        <translation>kinetisch</translation>
    </message>
    <message>
        <source>potential</source>
        <translation>Spannenergie</translation>
    </message>
    <message>
        <source>total</source>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>taken by friction</source>
        <translation>durch Reibung abgegeben</translation>
    </message>
    <message>
        <source>Phase portrait</source>
        <translation>Phasendiagramm</translation>
    </message>
    <message>
        <source>v against x</source>
        <translation>v über x</translation>
    </message>
    <message>
        <source>Exact and numerical displacement</source>
        <translation>Exakte und numerische Auslenkung</translation>
    </message>
    <message>
        <source>exact x0 cos ω0t + (v0/ω0) sin ω0t</source>
        <translation>exakt x0 cos ω0t + (v0/ω0) sin ω0t</translation>
    </message>
    <message>
        <source>exact, damped at the level&apos;s b/m</source>
        <translation>exakt, gedämpft mit b/m der Reibungsstufe</translation>
    </message>
    <message>
        <source>numerical</source>
        <translation>numerisch</translation>
    </message>
    <message>
        <source>numerical − exact</source>
        <translation>numerisch − exakt</translation>
    </message>
    <message>
        <source>Displacement (no exact curve: the friction changed during the run)</source>
        <translation>Auslenkung (keine exakte Kurve: die Reibung wurde während der Simulation geändert)</translation>
    </message>
</context>
<context>
    <name>vibrano::LabNumbers</name>
    <message>
        <source>friction</source>
        <translation>Reibung</translation>
    </message>
    <message>
        <source>changed during the run: theory for its start</source>
        <translation>während der Simulation geändert: Theorie für ihren Anfang</translation>
    </message>
    <message>
        <source>damping rate b/m</source>
        <translation>Dämpfungsrate b/m</translation>
    </message>
    <message>
        <source>damping ratio ζ</source>
        <translation>Dämpfungsgrad ζ</translation>
    </message>
    <message>
        <source>quality factor Q</source>
        <translation>Gütefaktor Q</translation>
    </message>
    <message>
        <source>none: no friction</source>
        <translation>keiner: keine Reibung</translation>
    </message>
    <message>
        <source>regime</source>
        <translation>Dämpfungsfall</translation>
    </message>
    <message>
        <source>natural period 2π/ω0</source>
        <translation>Eigenschwingungsdauer 2π/ω0</translation>
    </message>
    <message>
        <source>damped period 2π/ωd</source>
        <translation>gedämpfte Schwingungsdauer 2π/ωd</translation>
    </message>
    <message>
        <source>none: it does not swing</source>
        <translation>keine: es schwingt nicht</translation>
    </message>
    <message>
        <source>logarithmic decrement</source>
        <translation>logarithmisches Dekrement</translation>
    </message>
    <message>
        <source>no fit: too few moments that move</source>
        <translation>keine Anpassung: zu wenige Zeitpunkte mit Bewegung</translation>
    </message>
    <message>
        <source>amplitude A</source>
        <translation>Amplitude A</translation>
    </message>
    <message>
        <source>decay rate γ = b/2m</source>
        <translation>Abklingkonstante γ = b/2m</translation>
    </message>
    <message>
        <source>angular frequency ω</source>
        <translation>Kreisfrequenz ω</translation>
    </message>
    <message>
        <source>phase φ</source>
        <translation>Phasenwinkel φ</translation>
    </message>
</context>
<context>
    <name>vibrano::LabWindow</name>
    <message>
        <source>quantity</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>theory</source>
        <translation>Theorie</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>std. error</source>
        <translation>Standardfehler</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>VIBRANO lab view</source>
        <translation>VIBRANO – Laboransicht</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Numbers: theory and fit</source>
        <translation>Zahlen: Theorie und Anpassung</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Als PNG speichern...</translation>
    </message>
    <message>
        <source>Save as SVG...</source>
        <translation>Als SVG speichern...</translation>
    </message>
    <message>
        <source>Right-click a plot to save it as PNG or SVG.</source>
        <translation>Ein Rechtsklick auf ein Diagramm speichert es als PNG oder SVG.</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>The run&apos;s t, x, v, a and energies, parted by tabs, for a spreadsheet</source>
        <translation>t, x, v, a und die Energien der Simulation, durch Tabulatoren getrennt, für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Copy numbers</source>
        <translation>Zahlen kopieren</translation>
    </message>
    <message>
        <source>The numbers, parted by tabs, for a spreadsheet</source>
        <translation>Die Zahlen, durch Tabulatoren getrennt, für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Save plot as SVG</source>
        <translation>Diagramm als SVG speichern</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>Save plot as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The plot could not be saved as %1:
%2</source>
        <translation>Das Diagramm konnte nicht als %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>kinetic (J)</source>
        <translation>kinetisch (J)</translation>
    </message>
    <message>
        <source>potential (J)</source>
        <translation>Spannenergie (J)</translation>
    </message>
    <message>
        <source>total (J)</source>
        <translation>gesamt (J)</translation>
    </message>
</context>
<context>
    <name>vibrano::LessonFile</name>
    <message>
        <source>it is a folder</source>
        <translation>Das ist ein Ordner</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>Die Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>vibrano::LessonFiles</name>
    <message>
        <source>VIBRANO lessons (*.vibrano)</source>
        <translation>VIBRANO-Unterrichtsstunden (*.vibrano)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The lesson %1 could not be opened:
%2</source>
        <translation>Die Unterrichtsstunde %1 konnte nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>Open lesson...</source>
        <translation>Unterrichtsstunde öffnen...</translation>
    </message>
    <message>
        <source>Save lesson...</source>
        <translation>Unterrichtsstunde speichern...</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Unterrichtsstunde öffnen</translation>
    </message>
    <message>
        <source>The lesson could not be saved:
%1</source>
        <translation>Die Unterrichtsstunde konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Unterrichtsstunde speichern</translation>
    </message>
    <message>
        <source>The lesson could not be saved as %1:
%2</source>
        <translation>Die Unterrichtsstunde konnte nicht als %1 gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>vibrano::LessonReader</name>
    <message>
        <source>a NUL byte: this is no text file</source>
        <translation>Ein NUL-Byte: Dies ist keine Textdatei</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>Der Text ist kein UTF-8</translation>
    </message>
    <message>
        <source>a control character (%1): a lesson is plain text</source>
        <translation>Ein Steuerzeichen (%1): Eine Unterrichtsstunde ist reiner Text</translation>
    </message>
    <message>
        <source>%1 is at most %2 characters long</source>
        <translation>&quot;%1&quot; ist höchstens %2 Zeichen lang</translation>
    </message>
    <message>
        <source>%1 is shown or hidden: %2</source>
        <translation>&quot;%1&quot; ist &quot;shown&quot; oder &quot;hidden&quot;: %2</translation>
    </message>
    <message>
        <source>friction is none, low, moderate or high: %1</source>
        <translation>&quot;friction&quot; ist &quot;none&quot;, &quot;low&quot;, &quot;moderate&quot; oder &quot;high&quot;: %1</translation>
    </message>
    <message>
        <source>drive is F0:OMEGA, a force in N and a frequency in rad/s: %1</source>
        <translation>&quot;drive&quot; ist F0:OMEGA, eine Kraft in N und eine Kreisfrequenz in rad/s: %1</translation>
    </message>
    <message>
        <source>a lesson starts with the line &quot;%1&quot;</source>
        <translation>Eine Unterrichtsstunde beginnt mit der Zeile &quot;%1&quot;</translation>
    </message>
    <message>
        <source>this lesson is of a newer version (%1) than this VIBRANO reads (%2): a newer VIBRANO wrote it</source>
        <translation>Diese Unterrichtsstunde hat eine neuere Version (%1), als dieses VIBRANO liest (%2): Ein neueres VIBRANO hat sie geschrieben</translation>
    </message>
    <message>
        <source>the version is a whole number from 1: %1</source>
        <translation>Die Version ist eine ganze Zahl ab 1: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than a lesson can be (%1 bytes)</source>
        <translation>Die Datei ist größer, als eine Unterrichtsstunde sein kann (%1 Byte)</translation>
    </message>
    <message>
        <source>not a line &quot;key = value&quot;: %1</source>
        <translation>Keine Zeile der Form &quot;Schlüssel = Wert&quot;: %1</translation>
    </message>
    <message>
        <source>the version is given twice, first on line 1</source>
        <translation>Die Version ist zweimal angegeben, zuerst in Zeile 1</translation>
    </message>
    <message>
        <source>unknown key %1; a lesson&apos;s keys are %2</source>
        <translation>Unbekannter Schlüssel %1; die Schlüssel einer Unterrichtsstunde sind %2</translation>
    </message>
    <message>
        <source>%1 is given twice, first on line %2</source>
        <translation>%1 ist zweimal angegeben, zuerst in Zeile %2</translation>
    </message>
</context>
<context>
    <name>vibrano::MainWindow</name>
    <message>
        <source>x [m]</source>
        <translation>x [m]</translation>
    </message>
    <message>
        <source>v [m/s]</source>
        <translation>v [m/s]</translation>
    </message>
    <message>
        <source>acc [m/s^2]</source>
        <translation>a [m/s^2]</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>BILD</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>BERICHT</translation>
    </message>
    <message>
        <source>The graph could not be saved as %1 in %2:
%3</source>
        <translation>Das Diagramm konnte nicht als %1 in %2 gespeichert werden:
%3</translation>
    </message>
</context>
<context>
    <name>vibrano::ParameterNotice</name>
    <message>
        <source>%1: %2 is read as %3: the number ends at the comma, and decimals take a period.</source>
        <translation>%1: %2 wird als %3 gelesen: Die Zahl endet am Komma; Dezimalstellen werden mit einem Punkt geschrieben.</translation>
    </message>
</context>
<context>
    <name>vibrano::Parameters</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The number ends at the comma: decimals take a period.</source>
        <translation>Die Zahl endet am Komma: Dezimalstellen werden mit einem Punkt geschrieben.</translation>
    </message>
    <message>
        <source>The motion shown grows more than tenfold each step, while the real spring keeps its amplitude.</source>
        <translation>Die gezeigte Bewegung wächst bei jedem Schritt auf mehr als das Zehnfache, während die echte Feder ihre Amplitude behält.</translation>
    </message>
    <message>
        <source>The motion shown grows more than tenfold each period, while the real spring keeps its amplitude.</source>
        <translation>Die gezeigte Bewegung wächst in jeder Periode auf mehr als das Zehnfache, während die echte Feder ihre Amplitude behält.</translation>
    </message>
    <message>
        <source>The motion shown loses about %1 of its amplitude each step, while the real spring keeps its amplitude.</source>
        <translation>Die gezeigte Bewegung verliert bei jedem Schritt etwa %1 ihrer Amplitude, während die echte Feder ihre Amplitude behält.</translation>
    </message>
    <message>
        <source>The motion shown loses about %1 of its amplitude each period, while the real spring keeps its amplitude.</source>
        <translation>Die gezeigte Bewegung verliert in jeder Periode etwa %1 ihrer Amplitude, während die echte Feder ihre Amplitude behält.</translation>
    </message>
    <message>
        <source>The motion shown gains about %1 in amplitude each step, while the real spring keeps its amplitude.</source>
        <translation>Die gezeigte Bewegung gewinnt bei jedem Schritt etwa %1 an Amplitude, während die echte Feder ihre Amplitude behält.</translation>
    </message>
    <message>
        <source>The motion shown gains about %1 in amplitude each period, while the real spring keeps its amplitude.</source>
        <translation>Die gezeigte Bewegung gewinnt in jeder Periode etwa %1 an Amplitude, während die echte Feder ihre Amplitude behält.</translation>
    </message>
    <message>
        <source>The motion shown does not swing: the ball stays about where it starts, while the real spring swings it.</source>
        <translation>Die gezeigte Bewegung schwingt nicht: Die Kugel bleibt etwa dort, wo sie startet, während die echte Feder sie schwingen lässt.</translation>
    </message>
    <message>
        <source>Mass [kg]</source>
        <translation>Masse [kg]</translation>
    </message>
    <message>
        <source>k [N/m]</source>
        <translation>k [N/m]</translation>
    </message>
    <message>
        <source>xo [m]</source>
        <translation>xo [m]</translation>
    </message>
    <message>
        <source>vo [m/s]</source>
        <translation>vo [m/s]</translation>
    </message>
    <message>
        <source>%1 is too large; numbers up to 3.4e38 can be used.</source>
        <translation>%1 ist zu groß; Zahlen bis 3.4e38 sind möglich.</translation>
    </message>
    <message>
        <source>%1 reads as 0; the mass must not be 0.</source>
        <translation>%1 wird als 0 gelesen; die Masse darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>%1 reads as 0; the spring constant must not be 0.</source>
        <translation>%1 wird als 0 gelesen; die Federkonstante darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>the spring constant and the mass must have the same sign.</source>
        <translation>Federkonstante und Masse müssen dasselbe Vorzeichen haben.</translation>
    </message>
    <message>
        <source>the spring is too stiff for this mass; the motion cannot be computed.</source>
        <translation>Die Feder ist für diese Masse zu hart; die Bewegung lässt sich nicht berechnen.</translation>
    </message>
    <message>
        <source>the motion is too large for this spring and mass; its amplitude, peak acceleration or energy would go beyond 3.4e38.</source>
        <translation>Die Bewegung ist für diese Feder und Masse zu groß; ihre Amplitude, größte Beschleunigung oder Energie ginge über 3.4e38 hinaus.</translation>
    </message>
    <message>
        <source>The spring is too stiff for the step at this mass: a period is shorter than one step of 0.002 s, and the step follows a period closely only with %1 or more.</source>
        <translation>Die Feder ist für den Zeitschritt bei dieser Masse zu hart: Eine Periode ist kürzer als ein Schritt von 0.002 s, und der Schritt folgt einer Periode nur mit %1 oder mehr Schritten genau.</translation>
    </message>
    <message>
        <source>The spring is too stiff for the step at this mass: a period lasts only %1 steps of 0.002 s, and the step follows a period closely only with %2 or more.</source>
        <translation>Die Feder ist für den Zeitschritt bei dieser Masse zu hart: Eine Periode dauert nur %1 Schritte von 0.002 s, und der Schritt folgt einer Periode nur mit %2 oder mehr Schritten genau.</translation>
    </message>
</context>
<context>
    <name>vibrano::Report</name>
    <message>
        <source>amplitude = %1 m</source>
        <translation>Amplitude = %1 m</translation>
    </message>
    <message>
        <source>vmax = %1 m/s</source>
        <translation>vmax = %1 m/s</translation>
    </message>
    <message>
        <source>amax = %1 m/s^2</source>
        <translation>amax = %1 m/s^2</translation>
    </message>
    <message>
        <source>period = %1 s</source>
        <translation>Schwingungsdauer = %1 s</translation>
    </message>
    <message>
        <source>total energy = %1 J</source>
        <translation>Gesamtenergie = %1 J</translation>
    </message>
</context>
<context>
    <name>vibrano::ReportWindow</name>
    <message>
        <source>REPORT</source>
        <translation>BERICHT</translation>
    </message>
</context>
<context>
    <name>vibrano::RunController</name>
    <message>
        <source>The run has stopped: %1</source>
        <translation>Die Simulation wurde angehalten: %1</translation>
    </message>
</context>
<context>
    <name>vibrano::RunStepper</name>
    <message>
        <source>the motion grew beyond the range of numbers after t = %1 s; a step of 0.002 s is far too coarse for this spring and mass.</source>
        <translation>Die Bewegung ist nach t = %1 s über den Zahlenbereich hinausgewachsen; ein Schritt von 0.002 s ist für diese Feder und Masse viel zu grob.</translation>
    </message>
</context>
<context>
    <name>vibrano::WindowChoices</name>
    <message>
        <source>the zoom is &quot;fit&quot; or a factor from 0.5 to 4: %1</source>
        <translation>Der Zoom ist &quot;fit&quot; oder ein Faktor von 0.5 bis 4: %1</translation>
    </message>
    <message>
        <source>the language is one of en, de, fr, es: %1</source>
        <translation>Die Sprache ist eine von en, de, fr, es: %1</translation>
    </message>
</context>
</TS>
