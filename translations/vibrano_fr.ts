<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>vibrano::AccessibleTexts</name>
    <message>
        <source>A mass on a spring: its motion, plotted against time</source>
        <translation>Une masse accrochée à un ressort&#xa0;: son mouvement, tracé en fonction du temps</translation>
    </message>
    <message>
        <source>Mass, in kilograms</source>
        <translation>Masse, en kilogrammes</translation>
    </message>
    <message>
        <source>Caption of the mass field</source>
        <translation>Légende du champ de la masse</translation>
    </message>
    <message>
        <source>Spring constant k, in newtons per metre</source>
        <translation>Raideur k, en newtons par mètre</translation>
    </message>
    <message>
        <source>Caption of the spring constant field</source>
        <translation>Légende du champ de la raideur</translation>
    </message>
    <message>
        <source>Initial displacement xo, in metres</source>
        <translation>Élongation initiale xo, en mètres</translation>
    </message>
    <message>
        <source>Caption of the initial displacement field</source>
        <translation>Légende du champ de l&apos;élongation initiale</translation>
    </message>
    <message>
        <source>Initial velocity vo, in metres per second</source>
        <translation>Vitesse initiale vo, en mètres par seconde</translation>
    </message>
    <message>
        <source>Caption of the initial velocity field</source>
        <translation>Légende du champ de la vitesse initiale</translation>
    </message>
    <message>
        <source>The mass on the spring, in kilograms; read when RUN or RESET is pressed</source>
        <translation>La masse accrochée au ressort, en kilogrammes&#xa0;; lue quand on appuie sur LANCER ou RAZ</translation>
    </message>
    <message>
        <source>The spring&apos;s stiffness, in newtons per metre; read when RUN or RESET is pressed</source>
        <translation>La raideur du ressort, en newtons par mètre&#xa0;; lue quand on appuie sur LANCER ou RAZ</translation>
    </message>
    <message>
        <source>Where the mass starts, in metres from the middle; read when RUN or RESET is pressed</source>
        <translation>Là où la masse part, en mètres depuis le milieu&#xa0;; lue quand on appuie sur LANCER ou RAZ</translation>
    </message>
    <message>
        <source>How fast the mass starts, in metres per second; read when RUN or RESET is pressed</source>
        <translation>La vitesse à laquelle la masse part, en mètres par seconde&#xa0;; lue quand on appuie sur LANCER ou RAZ</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Frottement</translation>
    </message>
    <message>
        <source>Friction, how much it slows the mass: none, low, moderate or high</source>
        <translation>Frottement, à quel point il freine la masse&#xa0;: sans, faible, moyen ou fort</translation>
    </message>
    <message>
        <source>Displacement x, in metres</source>
        <translation>Élongation x, en mètres</translation>
    </message>
    <message>
        <source>Caption of the displacement&apos;s value, in the red of its trace</source>
        <translation>Légende de la valeur de l&apos;élongation, dans le rouge de sa courbe</translation>
    </message>
    <message>
        <source>Velocity v, in metres per second</source>
        <translation>Vitesse v, en mètres par seconde</translation>
    </message>
    <message>
        <source>Caption of the velocity&apos;s value, in the blue of its trace</source>
        <translation>Légende de la valeur de la vitesse, dans le bleu de sa courbe</translation>
    </message>
    <message>
        <source>Acceleration, in metres per second squared</source>
        <translation>Accélération, en mètres par seconde carrée</translation>
    </message>
    <message>
        <source>Caption of the acceleration&apos;s value, in the black of its trace</source>
        <translation>Légende de la valeur de l&apos;accélération, dans le noir de sa courbe</translation>
    </message>
    <message>
        <source>The displacement x where the run stopped, in metres</source>
        <translation>L&apos;élongation x à l&apos;arrêt de la simulation, en mètres</translation>
    </message>
    <message>
        <source>The velocity v where the run stopped, in metres per second</source>
        <translation>La vitesse v à l&apos;arrêt de la simulation, en mètres par seconde</translation>
    </message>
    <message>
        <source>The acceleration where the run stopped, in metres per second squared</source>
        <translation>L&apos;accélération à l&apos;arrêt de la simulation, en mètres par seconde carrée</translation>
    </message>
    <message>
        <source>The time t where the run stopped, in seconds</source>
        <translation>Le temps t à l&apos;arrêt de la simulation, en secondes</translation>
    </message>
    <message>
        <source>Strip: the mass on its track</source>
        <translation>Bande&#xa0;: la masse sur son rail</translation>
    </message>
    <message>
        <source>Graph of x, v and acceleration against time</source>
        <translation>Graphe de x, v et de l&apos;accélération en fonction du temps</translation>
    </message>
    <message>
        <source>Reads the fields and puts the ball at its start, without running</source>
        <translation>Lit les champs et place la bille à son départ, sans lancer la simulation</translation>
    </message>
    <message>
        <source>Reads the fields and starts a run; pressed during a run, starts it over</source>
        <translation>Lit les champs et lance une simulation&#xa0;; pendant une simulation, la recommence</translation>
    </message>
    <message>
        <source>Ends the run; the graph and the values stay</source>
        <translation>Arrête la simulation&#xa0;; le graphe et les valeurs restent</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>Writes the graph as Graph.bmp in the folder the program was started in</source>
        <translation>Enregistre le graphe sous Graph.bmp dans le dossier où le programme a été lancé</translation>
    </message>
    <message>
        <source>Opens the report: amplitude, peak speed and acceleration, period, energy</source>
        <translation>Ouvre le bilan&#xa0;: amplitude, vitesse et accélération maximales, période, énergie</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Parameters and values</source>
        <translation>Paramètres et valeurs</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>The amplitude, the peak speed, the peak acceleration, the period and the total energy</source>
        <translation>L&apos;amplitude, la vitesse maximale, l&apos;accélération maximale, la période et l&apos;énergie totale</translation>
    </message>
    <message>
        <source>The motion in closed form, without friction</source>
        <translation>Le mouvement sous forme analytique, sans frottement</translation>
    </message>
    <message>
        <source>Lab view pages</source>
        <translation>Pages de la vue labo</translation>
    </message>
    <message>
        <source>The plots of the run, and its numbers beside the theory</source>
        <translation>Les graphes de la simulation, et ses nombres à côté de la théorie</translation>
    </message>
    <message>
        <source>Plot of x, v and a against t</source>
        <translation>Graphe de x, v et a en fonction de t</translation>
    </message>
    <message>
        <source>Displacement, velocity and acceleration, each on its own scale</source>
        <translation>Élongation, vitesse et accélération, chacune à sa propre échelle</translation>
    </message>
    <message>
        <source>Plot of the energies</source>
        <translation>Graphe des énergies</translation>
    </message>
    <message>
        <source>Kinetic, potential and total energy, and what friction has taken, in joules</source>
        <translation>Énergie cinétique, potentielle élastique et totale, et ce que le frottement a dissipé, en joules</translation>
    </message>
    <message>
        <source>Phase portrait</source>
        <translation>Portrait de phase</translation>
    </message>
    <message>
        <source>Velocity against displacement</source>
        <translation>Vitesse en fonction de l&apos;élongation</translation>
    </message>
    <message>
        <source>Plot of the exact solution</source>
        <translation>Graphe de la solution exacte</translation>
    </message>
    <message>
        <source>The closed-form x beside the run&apos;s, and their difference</source>
        <translation>Le x analytique à côté de celui de la simulation, et leur différence</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>Copies t, x, v, a and the energies of every step as tab-separated text</source>
        <translation>Copie t, x, v, a et les énergies de chaque pas en texte séparé par des tabulations</translation>
    </message>
    <message>
        <source>Numbers: theory and fit</source>
        <translation>Nombres&#xa0;: théorie et ajustement</translation>
    </message>
    <message>
        <source>The damping numbers and the fit of the run, beside the theory</source>
        <translation>Les grandeurs de l&apos;amortissement et l&apos;ajustement de la simulation, à côté de la théorie</translation>
    </message>
    <message>
        <source>Copy numbers</source>
        <translation>Copier les nombres</translation>
    </message>
    <message>
        <source>Copies the numbers as tab-separated text</source>
        <translation>Copie les nombres en texte séparé par des tabulations</translation>
    </message>
    <message>
        <source>x, %1 metres</source>
        <translation>x, %1 mètres</translation>
    </message>
    <message>
        <source>v, %1 metres per second</source>
        <translation>v, %1 mètres par seconde</translation>
    </message>
    <message>
        <source>acceleration, %1 metres per second squared</source>
        <translation>accélération, %1 mètres par seconde carrée</translation>
    </message>
    <message>
        <source>t, %1 seconds</source>
        <translation>t, %1 secondes</translation>
    </message>
    <message>
        <source>x, no value</source>
        <translation>x, pas de valeur</translation>
    </message>
    <message>
        <source>v, no value</source>
        <translation>v, pas de valeur</translation>
    </message>
    <message>
        <source>acceleration, no value</source>
        <translation>accélération, pas de valeur</translation>
    </message>
    <message>
        <source>t, no value</source>
        <translation>t, pas de valeur</translation>
    </message>
    <message>
        <source>No ball yet: RESET or RUN puts it on the track</source>
        <translation>Pas encore de bille&#xa0;: RAZ ou LANCER la pose sur le rail</translation>
    </message>
    <message>
        <source>The ball is in the middle of the track</source>
        <translation>La bille est au milieu du rail</translation>
    </message>
    <message>
        <source>The ball is %1 metres right of the middle</source>
        <translation>La bille est à %1 mètres à droite du milieu</translation>
    </message>
    <message>
        <source>The ball is %1 metres left of the middle</source>
        <translation>La bille est à %1 mètres à gauche du milieu</translation>
    </message>
    <message>
        <source>Empty but for its time axis, from 0 to %1 seconds: RUN plots x in red, v in blue and the acceleration in black against time</source>
        <translation>Vide, à part son axe du temps, de 0 à %1 secondes&#xa0;: LANCER trace x en rouge, v en bleu et l&apos;accélération en noir en fonction du temps</translation>
    </message>
    <message>
        <source>Empty: RUN plots x in red, v in blue and the acceleration in black against time</source>
        <translation>Vide&#xa0;: LANCER trace x en rouge, v en bleu et l&apos;accélération en noir en fonction du temps</translation>
    </message>
    <message>
        <source>x in red, v in blue and the acceleration in black, against time from 0 to %1 seconds; the run went to %2 seconds. %3 %4 %5</source>
        <translation>x en rouge, v en bleu et l&apos;accélération en noir, en fonction du temps de 0 à %1 secondes&#xa0;; la simulation est allée jusqu&apos;à %2 secondes. %3 %4 %5</translation>
    </message>
    <message>
        <source>Largest x: %1 metres at %2 seconds.</source>
        <translation>x maximal&#xa0;: %1 mètres à %2 secondes.</translation>
    </message>
    <message>
        <source>Largest v: %1 metres per second at %2 seconds.</source>
        <translation>v maximal&#xa0;: %1 mètres par seconde à %2 secondes.</translation>
    </message>
    <message>
        <source>Largest acceleration: %1 metres per second squared at %2 seconds.</source>
        <translation>Accélération maximale&#xa0;: %1 mètres par seconde carrée à %2 secondes.</translation>
    </message>
</context>
<context>
    <name>vibrano::ButtonShortcuts</name>
    <message>
        <source>Keys: %1</source>
        <translation>Touches&#xa0;: %1</translation>
    </message>
</context>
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
    <name>vibrano::LessonFile</name>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>le fichier n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>le fichier n&apos;a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>vibrano::LessonFiles</name>
    <message>
        <source>VIBRANO lessons (*.vibrano)</source>
        <translation>Séances VIBRANO (*.vibrano)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The lesson %1 could not be opened:
%2</source>
        <translation>La séance %1 n&apos;a pas pu être ouverte&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Open lesson...</source>
        <translation>Ouvrir une séance...</translation>
    </message>
    <message>
        <source>Save lesson...</source>
        <translation>Enregistrer la séance...</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Ouvrir une séance</translation>
    </message>
    <message>
        <source>The lesson could not be saved:
%1</source>
        <translation>La séance n&apos;a pas pu être enregistrée&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Enregistrer la séance</translation>
    </message>
    <message>
        <source>The lesson could not be saved as %1:
%2</source>
        <translation>La séance n&apos;a pas pu être enregistrée sous %1&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>vibrano::LessonReader</name>
    <message>
        <source>a NUL byte: this is no text file</source>
        <translation>un octet NUL&#xa0;: ce n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>le texte n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>a control character (%1): a lesson is plain text</source>
        <translation>un caractère de contrôle (%1)&#xa0;: une séance est du texte brut</translation>
    </message>
    <message>
        <source>%1 is at most %2 characters long</source>
        <translation>&quot;%1&quot; a au plus %2 caractères</translation>
    </message>
    <message>
        <source>%1 is shown or hidden: %2</source>
        <translation>&quot;%1&quot; vaut &quot;shown&quot; ou &quot;hidden&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>friction is none, low, moderate or high: %1</source>
        <translation>&quot;friction&quot; vaut &quot;none&quot;, &quot;low&quot;, &quot;moderate&quot; ou &quot;high&quot;&#xa0;: %1</translation>
    </message>
    <message>
        <source>drive is F0:OMEGA, a force in N and a frequency in rad/s: %1</source>
        <translation>&quot;drive&quot; s&apos;écrit F0:OMEGA, une force en N et une pulsation en rad/s&#xa0;: %1</translation>
    </message>
    <message>
        <source>a lesson starts with the line &quot;%1&quot;</source>
        <translation>une séance commence par la ligne &quot;%1&quot;</translation>
    </message>
    <message>
        <source>this lesson is of a newer version (%1) than this VIBRANO reads (%2): a newer VIBRANO wrote it</source>
        <translation>cette séance est d&apos;une version plus récente (%1) que celle que lit ce VIBRANO (%2)&#xa0;: un VIBRANO plus récent l&apos;a écrite</translation>
    </message>
    <message>
        <source>the version is a whole number from 1: %1</source>
        <translation>la version est un nombre entier à partir de 1&#xa0;: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is larger than a lesson can be (%1 bytes)</source>
        <translation>le fichier est plus grand qu&apos;une séance ne peut l&apos;être (%1 octets)</translation>
    </message>
    <message>
        <source>not a line &quot;key = value&quot;: %1</source>
        <translation>pas une ligne de la forme &quot;clé = valeur&quot;&#xa0;: %1</translation>
    </message>
    <message>
        <source>the version is given twice, first on line 1</source>
        <translation>la version est donnée deux fois, d&apos;abord à la ligne 1</translation>
    </message>
    <message>
        <source>unknown key %1; a lesson&apos;s keys are %2</source>
        <translation>clé inconnue %1&#xa0;; les clés d&apos;une séance sont %2</translation>
    </message>
    <message>
        <source>%1 is given twice, first on line %2</source>
        <translation>%1 est donnée deux fois, d&apos;abord à la ligne %2</translation>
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
<context>
    <name>vibrano::WindowChoices</name>
    <message>
        <source>the zoom is &quot;fit&quot; or a factor from 0.5 to 4: %1</source>
        <translation>le zoom vaut &quot;fit&quot; ou un facteur de 0.5 à 4&#xa0;: %1</translation>
    </message>
    <message>
        <source>the language is one of en, de, fr, es: %1</source>
        <translation>la langue est l&apos;une de en, de, fr, es&#xa0;: %1</translation>
    </message>
</context>
</TS>
