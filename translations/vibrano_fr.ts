<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>vibrano::Damping</name>
    <message>
        <source>underdamped</source>
        <translation>pseudo-périodique</translation>
    </message>
    <message>
        <source>critically damped</source>
        <translation>critique</translation>
    </message>
    <message>
        <source>overdamped</source>
        <translation>apériodique</translation>
    </message>
    <message>
        <source>undamped</source>
        <translation>non amorti</translation>
    </message>
</context>
<context>
    <name>vibrano::FrictionList</name>
    <message>
        <source>no friction </source>
        <translation>sans frottement </translation>
    </message>
    <message>
        <source>friction low</source>
        <translation>frottement faible</translation>
    </message>
    <message>
        <source>friction moderate</source>
        <translation>frottement moyen</translation>
    </message>
    <message>
        <source>friction high</source>
        <translation>frottement fort</translation>
    </message>
</context>
<context>
    <name>vibrano::GraphMenu</name>
    <message>
        <source>CSV, decimal point (*.csv)</source>
        <translation>CSV, point décimal (*.csv)</translation>
    </message>
    <message>
        <source>CSV for a decimal-comma spreadsheet (*.csv)</source>
        <translation>CSV pour tableur à virgule décimale (*.csv)</translation>
    </message>
    <message>
        <source>Save graph as...</source>
        <translation>Enregistrer le graphe sous...</translation>
    </message>
    <message>
        <source>Save data as CSV...</source>
        <translation>Enregistrer les données en CSV...</translation>
    </message>
    <message>
        <source>Lab view...</source>
        <translation>Vue labo...</translation>
    </message>
    <message>
        <source>Save graph as</source>
        <translation>Enregistrer le graphe sous</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp)</source>
        <translation>Images (*.png *.bmp)</translation>
    </message>
    <message>
        <source>The graph could not be saved as %1:
%2</source>
        <translation>Le graphe n&apos;a pas pu être enregistré sous %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Enregistrer les données en CSV</translation>
    </message>
    <message>
        <source>The data could not be saved as %1:
%2</source>
        <translation>Les données n&apos;ont pas pu être enregistrées sous %1&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>vibrano::LabFigures</name>
    <message>
        <source>Displacement, velocity and acceleration</source>
        <translation>Élongation, vitesse et accélération</translation>
    </message>
    <message>
        <source>x, displacement</source>
        <translation>x, élongation</translation>
    </message>
    <message>
        <source>v, velocity</source>
        <translation>v, vitesse</translation>
    </message>
    <message>
        <source>a, acceleration</source>
        <translation>a, accélération</translation>
    </message>
    <message>
        <source>Energy: kinetic m v²/2, potential k x²/2</source>
        <translation>Énergie&#xa0;: cinétique m v²/2, potentielle élastique k x²/2</translation>
    </message>
    <message>
        <source>kinetic</source>
        <translation>cinétique</translation>
    </message>
    <message>
        <source>potential</source>
        <translation>potentielle</translation>
    </message>
    <message>
        <source>total</source>
        <translation>totale</translation>
    </message>
    <message>
        <source>taken by friction</source>
        <translation>dissipée par frottement</translation>
    </message>
    <message>
        <source>Phase portrait</source>
        <translation>Portrait de phase</translation>
    </message>
    <message>
        <source>v against x</source>
        <translation>v en fonction de x</translation>
    </message>
    <message>
        <source>Exact and numerical displacement</source>
        <translation>Élongation exacte et numérique</translation>
    </message>
    <message>
        <source>exact x0 cos ω0t + (v0/ω0) sin ω0t</source>
        <translation>exacte x0 cos ω0t + (v0/ω0) sin ω0t</translation>
    </message>
    <message>
        <source>exact, damped at the level&apos;s b/m</source>
        <translation>exacte, amortie au b/m du niveau de frottement</translation>
    </message>
    <message>
        <source>numerical</source>
        <translation>numérique</translation>
    </message>
    <message>
        <source>numerical − exact</source>
        <translation>numérique − exacte</translation>
    </message>
    <message>
        <source>Displacement (no exact curve: the friction changed during the run)</source>
        <translation>Élongation (pas de courbe exacte&#xa0;: le frottement a changé pendant la simulation)</translation>
    </message>
</context>
<context>
    <name>vibrano::LabNumbers</name>
    <message>
        <source>friction</source>
        <translation>frottement</translation>
    </message>
    <message>
        <source>changed during the run: theory for its start</source>
        <translation>modifié pendant la simulation&#xa0;: théorie pour son début</translation>
    </message>
    <message>
        <source>damping rate b/m</source>
        <translation>coefficient d&apos;amortissement b/m</translation>
    </message>
    <message>
        <source>damping ratio ζ</source>
        <translation>taux d&apos;amortissement ζ</translation>
    </message>
    <message>
        <source>quality factor Q</source>
        <translation>facteur de qualité Q</translation>
    </message>
    <message>
        <source>none: no friction</source>
        <translation>aucun&#xa0;: pas de frottement</translation>
    </message>
    <message>
        <source>regime</source>
        <translation>régime</translation>
    </message>
    <message>
        <source>natural period 2π/ω0</source>
        <translation>période propre 2π/ω0</translation>
    </message>
    <message>
        <source>damped period 2π/ωd</source>
        <translation>pseudo-période 2π/ωd</translation>
    </message>
    <message>
        <source>none: it does not swing</source>
        <translation>aucune&#xa0;: pas d&apos;oscillation</translation>
    </message>
    <message>
        <source>logarithmic decrement</source>
        <translation>décrément logarithmique</translation>
    </message>
    <message>
        <source>no fit: too few moments that move</source>
        <translation>pas d&apos;ajustement&#xa0;: trop peu d&apos;instants en mouvement</translation>
    </message>
    <message>
        <source>amplitude A</source>
        <translation>amplitude A</translation>
    </message>
    <message>
        <source>decay rate γ = b/2m</source>
        <translation>coefficient d&apos;atténuation γ = b/2m</translation>
    </message>
    <message>
        <source>angular frequency ω</source>
        <translation>pulsation ω</translation>
    </message>
    <message>
        <source>phase φ</source>
        <translation>phase à l&apos;origine φ</translation>
    </message>
</context>
<context>
    <name>vibrano::LabWindow</name>
    <message>
        <source>quantity</source>
        <translation>grandeur</translation>
    </message>
    <message>
        <source>theory</source>
        <translation>théorie</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>ajustement</translation>
    </message>
    <message>
        <source>std. error</source>
        <translation>erreur type</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unité</translation>
    </message>
    <message>
        <source>VIBRANO lab view</source>
        <translation>VIBRANO – vue labo</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Graphes</translation>
    </message>
    <message>
        <source>Numbers: theory and fit</source>
        <translation>Nombres&#xa0;: théorie et ajustement</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Enregistrer en PNG...</translation>
    </message>
    <message>
        <source>Save as SVG...</source>
        <translation>Enregistrer en SVG...</translation>
    </message>
    <message>
        <source>Right-click a plot to save it as PNG or SVG.</source>
        <translation>Un clic droit sur un graphe l&apos;enregistre en PNG ou en SVG.</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>The run&apos;s t, x, v, a and energies, parted by tabs, for a spreadsheet</source>
        <translation>t, x, v, a et les énergies de la simulation, séparés par des tabulations, pour un tableur</translation>
    </message>
    <message>
        <source>Copy numbers</source>
        <translation>Copier les nombres</translation>
    </message>
    <message>
        <source>The numbers, parted by tabs, for a spreadsheet</source>
        <translation>Les nombres, séparés par des tabulations, pour un tableur</translation>
    </message>
    <message>
        <source>Save plot as SVG</source>
        <translation>Enregistrer le graphe en SVG</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save plot as PNG</source>
        <translation>Enregistrer le graphe en PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>The plot could not be saved as %1:
%2</source>
        <translation>Le graphe n&apos;a pas pu être enregistré sous %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>kinetic (J)</source>
        <translation>cinétique (J)</translation>
    </message>
    <message>
        <source>potential (J)</source>
        <translation>potentielle (J)</translation>
    </message>
    <message>
        <source>total (J)</source>
        <translation>totale (J)</translation>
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
        <translation>RAZ</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>LANCER</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREG.</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>BILAN</translation>
    </message>
    <message>
        <source>The graph could not be saved as %1 in %2:
%3</source>
        <translation>Le graphe n&apos;a pas pu être enregistré sous %1 dans %2&#xa0;:
%3</translation>
    </message>
</context>
<context>
    <name>vibrano::ParameterNotice</name>
    <message>
        <source>%1: %2 is read as %3: the number ends at the comma, and decimals take a period.</source>
        <translation>%1&#xa0;: %2 est lu comme %3&#xa0;: le nombre s&apos;arrête à la virgule&#xa0;; les décimales s&apos;écrivent avec un point.</translation>
    </message>
</context>
<context>
    <name>vibrano::Parameters</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The number ends at the comma: decimals take a period.</source>
        <translation>Le nombre s&apos;arrête à la virgule&#xa0;: les décimales s&apos;écrivent avec un point.</translation>
    </message>
    <message>
        <source>The motion shown grows more than tenfold each step, while the real spring keeps its amplitude.</source>
        <translation>Le mouvement affiché est multiplié par plus de dix à chaque pas, alors que le vrai ressort garde son amplitude.</translation>
    </message>
    <message>
        <source>The motion shown grows more than tenfold each period, while the real spring keeps its amplitude.</source>
        <translation>Le mouvement affiché est multiplié par plus de dix à chaque période, alors que le vrai ressort garde son amplitude.</translation>
    </message>
    <message>
        <source>The motion shown loses about %1 of its amplitude each step, while the real spring keeps its amplitude.</source>
        <translation>Le mouvement affiché perd environ %1 de son amplitude à chaque pas, alors que le vrai ressort garde son amplitude.</translation>
    </message>
    <message>
        <source>The motion shown loses about %1 of its amplitude each period, while the real spring keeps its amplitude.</source>
        <translation>Le mouvement affiché perd environ %1 de son amplitude à chaque période, alors que le vrai ressort garde son amplitude.</translation>
    </message>
    <message>
        <source>The motion shown gains about %1 in amplitude each step, while the real spring keeps its amplitude.</source>
        <translation>Le mouvement affiché gagne environ %1 d&apos;amplitude à chaque pas, alors que le vrai ressort garde son amplitude.</translation>
    </message>
    <message>
        <source>The motion shown gains about %1 in amplitude each period, while the real spring keeps its amplitude.</source>
        <translation>Le mouvement affiché gagne environ %1 d&apos;amplitude à chaque période, alors que le vrai ressort garde son amplitude.</translation>
    </message>
    <message>
        <source>The motion shown does not swing: the ball stays about where it starts, while the real spring swings it.</source>
        <translation>Le mouvement affiché n&apos;oscille pas&#xa0;: la bille reste à peu près là où elle part, alors que le vrai ressort la fait osciller.</translation>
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
        <translation>%1 est trop grand&#xa0;; les nombres jusqu&apos;à 3.4e38 sont acceptés.</translation>
    </message>
    <message>
        <source>%1 reads as 0; the mass must not be 0.</source>
        <translation>%1 est lu comme 0&#xa0;; la masse ne doit pas être nulle.</translation>
    </message>
    <message>
        <source>%1 reads as 0; the spring constant must not be 0.</source>
        <translation>%1 est lu comme 0&#xa0;; la raideur ne doit pas être nulle.</translation>
    </message>
    <message>
        <source>the spring constant and the mass must have the same sign.</source>
        <translation>la raideur et la masse doivent être de même signe.</translation>
    </message>
    <message>
        <source>the spring is too stiff for this mass; the motion cannot be computed.</source>
        <translation>le ressort est trop raide pour cette masse&#xa0;; le mouvement ne peut pas être calculé.</translation>
    </message>
    <message>
        <source>the motion is too large for this spring and mass; its amplitude, peak acceleration or energy would go beyond 3.4e38.</source>
        <translation>le mouvement est trop grand pour ce ressort et cette masse&#xa0;; son amplitude, son accélération maximale ou son énergie dépasserait 3.4e38.</translation>
    </message>
    <message>
        <source>The spring is too stiff for the step at this mass: a period is shorter than one step of 0.002 s, and the step follows a period closely only with %1 or more.</source>
        <translation>Le ressort est trop raide pour le pas de calcul avec cette masse&#xa0;: une période est plus courte qu&apos;un pas de 0.002 s, et le pas ne suit fidèlement une période qu&apos;avec %1 pas ou plus.</translation>
    </message>
    <message>
        <source>The spring is too stiff for the step at this mass: a period lasts only %1 steps of 0.002 s, and the step follows a period closely only with %2 or more.</source>
        <translation>Le ressort est trop raide pour le pas de calcul avec cette masse&#xa0;: une période ne dure que %1 pas de 0.002 s, et le pas ne suit fidèlement une période qu&apos;avec %2 pas ou plus.</translation>
    </message>
</context>
<context>
    <name>vibrano::Report</name>
    <message>
        <source>amplitude = %1 m</source>
        <translation>amplitude = %1 m</translation>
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
        <translation>période = %1 s</translation>
    </message>
    <message>
        <source>total energy = %1 J</source>
        <translation>énergie totale = %1 J</translation>
    </message>
</context>
<context>
    <name>vibrano::ReportWindow</name>
    <message>
        <source>REPORT</source>
        <translation>BILAN</translation>
    </message>
</context>
<context>
    <name>vibrano::RunController</name>
    <message>
        <source>The run has stopped: %1</source>
        <translation>La simulation s&apos;est arrêtée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>vibrano::RunStepper</name>
    <message>
        <source>the motion grew beyond the range of numbers after t = %1 s; a step of 0.002 s is far too coarse for this spring and mass.</source>
        <translation>le mouvement a dépassé le domaine des nombres après t = %1 s&#xa0;; un pas de 0.002 s est bien trop grossier pour ce ressort et cette masse.</translation>
    </message>
</context>
</TS>
