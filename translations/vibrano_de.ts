<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
