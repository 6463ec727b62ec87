<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>vibrano::AccessibleTexts</name>
    <message>
        <source>A mass on a spring: its motion, plotted against time</source>
        <translation>Una masa colgada de un muelle: su movimiento, representado frente al tiempo</translation>
    </message>
    <message>
        <source>Mass, in kilograms</source>
        <translation>Masa, en kilogramos</translation>
    </message>
    <message>
        <source>Caption of the mass field</source>
        <translation>Rótulo del campo de la masa</translation>
    </message>
    <message>
        <source>Spring constant k, in newtons per metre</source>
        <translation>Constante elástica k, en newtons por metro</translation>
    </message>
    <message>
        <source>Caption of the spring constant field</source>
        <translation>Rótulo del campo de la constante elástica</translation>
    </message>
    <message>
        <source>Initial displacement xo, in metres</source>
        <translation>Elongación inicial xo, en metros</translation>
    </message>
    <message>
        <source>Caption of the initial displacement field</source>
        <translation>Rótulo del campo de la elongación inicial</translation>
    </message>
    <message>
        <source>Initial velocity vo, in metres per second</source>
        <translation>Velocidad inicial vo, en metros por segundo</translation>
    </message>
    <message>
        <source>Caption of the initial velocity field</source>
        <translation>Rótulo del campo de la velocidad inicial</translation>
    </message>
    <message>
        <source>The mass on the spring, in kilograms; read when RUN or RESET is pressed</source>
        <translation>La masa colgada del muelle, en kilogramos; se lee al pulsar MARCHA o REINIC.</translation>
    </message>
    <message>
        <source>The spring&apos;s stiffness, in newtons per metre; read when RUN or RESET is pressed</source>
        <translation>La constante elástica del muelle, en newtons por metro; se lee al pulsar MARCHA o REINIC.</translation>
    </message>
    <message>
        <source>Where the mass starts, in metres from the middle; read when RUN or RESET is pressed</source>
        <translation>Dónde empieza la masa, en metros desde el centro; se lee al pulsar MARCHA o REINIC.</translation>
    </message>
    <message>
        <source>How fast the mass starts, in metres per second; read when RUN or RESET is pressed</source>
        <translation>Con qué velocidad empieza la masa, en metros por segundo; se lee al pulsar MARCHA o REINIC.</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Rozamiento</translation>
    </message>
    <message>
        <source>Friction, how much it slows the mass: none, low, moderate or high</source>
        <translation>Rozamiento, cuánto frena la masa: sin rozamiento, bajo, medio o alto</translation>
    </message>
    <message>
        <source>Displacement x, in metres</source>
        <translation>Elongación x, en metros</translation>
    </message>
    <message>
        <source>Caption of the displacement&apos;s value, in the red of its trace</source>
        <translation>Rótulo del valor de la elongación, en el rojo de su curva</translation>
    </message>
    <message>
        <source>Velocity v, in metres per second</source>
        <translation>Velocidad v, en metros por segundo</translation>
    </message>
    <message>
        <source>Caption of the velocity&apos;s value, in the blue of its trace</source>
        <translation>Rótulo del valor de la velocidad, en el azul de su curva</translation>
    </message>
    <message>
        <source>Acceleration, in metres per second squared</source>
        <translation>Aceleración, en metros por segundo al cuadrado</translation>
    </message>
    <message>
        <source>Caption of the acceleration&apos;s value, in the black of its trace</source>
        <translation>Rótulo del valor de la aceleración, en el negro de su curva</translation>
    </message>
    <message>
        <source>The displacement x where the run stopped, in metres</source>
        <translation>La elongación x donde se detuvo la simulación, en metros</translation>
    </message>
    <message>
        <source>The velocity v where the run stopped, in metres per second</source>
        <translation>La velocidad v donde se detuvo la simulación, en metros por segundo</translation>
    </message>
    <message>
        <source>The acceleration where the run stopped, in metres per second squared</source>
        <translation>La aceleración donde se detuvo la simulación, en metros por segundo al cuadrado</translation>
    </message>
    <message>
        <source>The time t where the run stopped, in seconds</source>
        <translation>El tiempo t en que se detuvo la simulación, en segundos</translation>
    </message>
    <message>
        <source>Strip: the mass on its track</source>
        <translation>Franja: la masa sobre su carril</translation>
    </message>
    <message>
        <source>Graph of x, v and acceleration against time</source>
        <translation>Gráfica de x, v y la aceleración frente al tiempo</translation>
    </message>
    <message>
        <source>Reads the fields and puts the ball at its start, without running</source>
        <translation>Lee los campos y pone la bola en su inicio, sin poner en marcha la simulación</translation>
    </message>
    <message>
        <source>Reads the fields and starts a run; pressed during a run, starts it over</source>
        <translation>Lee los campos e inicia una simulación; pulsado durante una simulación, la vuelve a empezar</translation>
    </message>
    <message>
        <source>Ends the run; the graph and the values stay</source>
        <translation>Detiene la simulación; la gráfica y los valores se quedan</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>Writes the graph as Graph.bmp in the folder the program was started in</source>
        <translation>Guarda la gráfica como Graph.bmp en la carpeta desde la que se inició el programa</translation>
    </message>
    <message>
        <source>Opens the report: amplitude, peak speed and acceleration, period, energy</source>
        <translation>Abre el informe: amplitud, velocidad y aceleración máximas, periodo, energía</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Parameters and values</source>
        <translation>Parámetros y valores</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>The amplitude, the peak speed, the peak acceleration, the period and the total energy</source>
        <translation>La amplitud, la velocidad máxima, la aceleración máxima, el periodo y la energía total</translation>
    </message>
    <message>
        <source>The motion in closed form, without friction</source>
        <translation>El movimiento en forma cerrada, sin rozamiento</translation>
    </message>
    <message>
        <source>Lab view pages</source>
        <translation>Páginas de la vista de laboratorio</translation>
    </message>
    <message>
        <source>The plots of the run, and its numbers beside the theory</source>
        <translation>Las gráficas de la simulación, y sus números junto a la teoría</translation>
    </message>
    <message>
        <source>Plot of x, v and a against t</source>
        <translation>Gráfica de x, v y a frente a t</translation>
    </message>
    <message>
        <source>Displacement, velocity and acceleration, each on its own scale</source>
        <translation>Elongación, velocidad y aceleración, cada una en su propia escala</translation>
    </message>
    <message>
        <source>Plot of the energies</source>
        <translation>Gráfica de las energías</translation>
    </message>
    <message>
        <source>Kinetic, potential and total energy, and what friction has taken, in joules</source>
        <translation>Energía cinética, potencial elástica y total, y lo que ha disipado el rozamiento, en julios</translation>
    </message>
    <message>
        <source>Phase portrait</source>
        <translation>Diagrama de fase</translation>
    </message>
    <message>
        <source>Velocity against displacement</source>
        <translation>Velocidad frente a elongación</translation>
    </message>
    <message>
        <source>Plot of the exact solution</source>
        <translation>Gráfica de la solución exacta</translation>
    </message>
    <message>
        <source>The closed-form x beside the run&apos;s, and their difference</source>
        <translation>La x en forma cerrada junto a la de la simulación, y su diferencia</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>Copies t, x, v, a and the energies of every step as tab-separated text</source>
        <translation>Copia t, x, v, a y las energías de cada paso como texto separado por tabuladores</translation>
    </message>
    <message>
        <source>Numbers: theory and fit</source>
        <translation>Números: teoría y ajuste</translation>
    </message>
    <message>
        <source>The damping numbers and the fit of the run, beside the theory</source>
        <translation>Las magnitudes del amortiguamiento y el ajuste de la simulación, junto a la teoría</translation>
    </message>
    <message>
        <source>Copy numbers</source>
        <translation>Copiar números</translation>
    </message>
    <message>
        <source>Copies the numbers as tab-separated text</source>
        <translation>Copia los números como texto separado por tabuladores</translation>
    </message>
    <message>
        <source>x, %1 metres</source>
        <translation>x, %1 metros</translation>
    </message>
    <message>
        <source>v, %1 metres per second</source>
        <translation>v, %1 metros por segundo</translation>
    </message>
    <message>
        <source>acceleration, %1 metres per second squared</source>
        <translation>aceleración, %1 metros por segundo al cuadrado</translation>
    </message>
    <message>
        <source>t, %1 seconds</source>
        <translation>t, %1 segundos</translation>
    </message>
    <message>
        <source>x, no value</source>
        <translation>x, sin valor</translation>
    </message>
    <message>
        <source>v, no value</source>
        <translation>v, sin valor</translation>
    </message>
    <message>
        <source>acceleration, no value</source>
        <translation>aceleración, sin valor</translation>
    </message>
    <message>
        <source>t, no value</source>
        <translation>t, sin valor</translation>
    </message>
    <message>
        <source>No ball yet: RESET or RUN puts it on the track</source>
        <translation>Todavía no hay bola: REINIC. o MARCHA la pone en el carril</translation>
    </message>
    <message>
        <source>The ball is in the middle of the track</source>
        <translation>La bola está en el centro del carril</translation>
    </message>
    <message>
        <source>The ball is %1 metres right of the middle</source>
        <translation>La bola está %1 metros a la derecha del centro</translation>
    </message>
    <message>
        <source>The ball is %1 metres left of the middle</source>
        <translation>La bola está %1 metros a la izquierda del centro</translation>
    </message>
    <message>
        <source>Empty but for its time axis, from 0 to %1 seconds: RUN plots x in red, v in blue and the acceleration in black against time</source>
        <translation>Vacía salvo su eje de tiempo, de 0 a %1 segundos: MARCHA traza x en rojo, v en azul y la aceleración en negro frente al tiempo</translation>
    </message>
    <message>
        <source>Empty: RUN plots x in red, v in blue and the acceleration in black against time</source>
        <translation>Vacía: MARCHA traza x en rojo, v en azul y la aceleración en negro frente al tiempo</translation>
    </message>
    <message>
        <source>x in red, v in blue and the acceleration in black, against time from 0 to %1 seconds; the run went to %2 seconds. %3 %4 %5</source>
        <translation>x en rojo, v en azul y la aceleración en negro, frente al tiempo de 0 a %1 segundos; la simulación llegó hasta %2 segundos. %3 %4 %5</translation>
    </message>
    <message>
        <source>Largest x: %1 metres at %2 seconds.</source>
        <translation>x máxima: %1 metros a los %2 segundos.</translation>
    </message>
    <message>
        <source>Largest v: %1 metres per second at %2 seconds.</source>
        <translation>v máxima: %1 metros por segundo a los %2 segundos.</translation>
    </message>
    <message>
        <source>Largest acceleration: %1 metres per second squared at %2 seconds.</source>
        <translation>Aceleración máxima: %1 metros por segundo al cuadrado a los %2 segundos.</translation>
    </message>
</context>
<context>
    <name>vibrano::ButtonShortcuts</name>
    <message>
        <source>Keys: %1</source>
        <translation>Teclas: %1</translation>
    </message>
</context>
<context>
    <name>vibrano::Damping</name>
    <message>
        <source>underdamped</source>
        <translation>subamortiguado</translation>
    </message>
    <message>
        <source>critically damped</source>
        <translation>amortiguamiento crítico</translation>
    </message>
    <message>
        <source>overdamped</source>
        <translation>sobreamortiguado</translation>
    </message>
    <message>
        <source>undamped</source>
        <translation>no amortiguado</translation>
    </message>
</context>
<context>
    <name>vibrano::FrictionList</name>
    <message>
        <source>no friction </source>
        <translation>sin rozamiento </translation>
    </message>
    <message>
        <source>friction low</source>
        <translation>rozamiento bajo</translation>
    </message>
    <message>
        <source>friction moderate</source>
        <translation>rozamiento medio</translation>
    </message>
    <message>
        <source>friction high</source>
        <translation>rozamiento alto</translation>
    </message>
</context>
<context>
    <name>vibrano::GraphMenu</name>
    <message>
        <source>CSV, decimal point (*.csv)</source>
        <translation>CSV, punto decimal (*.csv)</translation>
    </message>
    <message>
        <source>CSV for a decimal-comma spreadsheet (*.csv)</source>
        <translation>CSV para hoja de cálculo con coma decimal (*.csv)</translation>
    </message>
    <message>
        <source>Save graph as...</source>
        <translation>Guardar gráfica como...</translation>
    </message>
    <message>
        <source>Save data as CSV...</source>
        <translation>Guardar datos como CSV...</translation>
    </message>
    <message>
        <source>Lab view...</source>
        <translation>Vista de laboratorio...</translation>
    </message>
    <message>
        <source>Save graph as</source>
        <translation>Guardar gráfica como</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp)</source>
        <translation>Imágenes (*.png *.bmp)</translation>
    </message>
    <message>
        <source>The graph could not be saved as %1:
%2</source>
        <translation>No se pudo guardar la gráfica como %1:
%2</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Guardar datos como CSV</translation>
    </message>
    <message>
        <source>The data could not be saved as %1:
%2</source>
        <translation>No se pudieron guardar los datos como %1:
%2</translation>
    </message>
</context>
<context>
    <name>vibrano::LabFigures</name>
    <message>
        <source>Displacement, velocity and acceleration</source>
        <translation>Elongación, velocidad y aceleración</translation>
    </message>
    <message>
        <source>x, displacement</source>
        <translation>x, elongación</translation>
    </message>
    <message>
        <source>v, velocity</source>
        <translation>v, velocidad</translation>
    </message>
    <message>
        <source>a, acceleration</source>
        <translation>a, aceleración</translation>
    </message>
    <message>
        <source>Energy: kinetic m v²/2, potential k x²/2</source>
        <translation>Energía: cinética m v²/2, potencial elástica k x²/2</translation>
    </message>
    <message>
        <source>kinetic</source>
        <translation>cinética</translation>
    </message>
    <message>
        <source>potential</source>
        <translation>potencial</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>taken by friction</source>
        <translation>disipada por rozamiento</translation>
    </message>
    <message>
        <source>Phase portrait</source>
        <translation>Diagrama de fase</translation>
    </message>
    <message>
        <source>v against x</source>
        <translation>v frente a x</translation>
    </message>
    <message>
        <source>Exact and numerical displacement</source>
        <translation>Elongación exacta y numérica</translation>
    </message>
    <message>
        <source>exact x0 cos ω0t + (v0/ω0) sin ω0t</source>
        <translation>exacta x0 cos ω0t + (v0/ω0) sin ω0t</translation>
    </message>
    <message>
        <source>exact, damped at the level&apos;s b/m</source>
        <translation>exacta, amortiguada con el b/m del nivel de rozamiento</translation>
    </message>
    <message>
        <source>numerical</source>
        <translation>numérica</translation>
    </message>
    <message>
        <source>numerical − exact</source>
        <translation>numérica − exacta</translation>
    </message>
    <message>
        <source>Displacement (no exact curve: the friction changed during the run)</source>
        <translation>Elongación (sin curva exacta: el rozamiento cambió durante la simulación)</translation>
    </message>
</context>
<context>
    <name>vibrano::LabNumbers</name>
    <message>
        <source>friction</source>
        <translation>rozamiento</translation>
    </message>
    <message>
        <source>changed during the run: theory for its start</source>
        <translation>cambiado durante la simulación: teoría para su inicio</translation>
    </message>
    <message>
        <source>damping rate b/m</source>
        <translation>coeficiente de amortiguamiento b/m</translation>
    </message>
    <message>
        <source>damping ratio ζ</source>
        <translation>razón de amortiguamiento ζ</translation>
    </message>
    <message>
        <source>quality factor Q</source>
        <translation>factor de calidad Q</translation>
    </message>
    <message>
        <source>none: no friction</source>
        <translation>ninguno: sin rozamiento</translation>
    </message>
    <message>
        <source>regime</source>
        <translation>régimen</translation>
    </message>
    <message>
        <source>natural period 2π/ω0</source>
        <translation>periodo propio 2π/ω0</translation>
    </message>
    <message>
        <source>damped period 2π/ωd</source>
        <translation>periodo amortiguado 2π/ωd</translation>
    </message>
    <message>
        <source>none: it does not swing</source>
        <translation>ninguno: no oscila</translation>
    </message>
    <message>
        <source>logarithmic decrement</source>
        <translation>decremento logarítmico</translation>
    </message>
    <message>
        <source>no fit: too few moments that move</source>
        <translation>sin ajuste: muy pocos instantes con movimiento</translation>
    </message>
    <message>
        <source>amplitude A</source>
        <translation>amplitud A</translation>
    </message>
    <message>
        <source>decay rate γ = b/2m</source>
        <translation>tasa de decaimiento γ = b/2m</translation>
    </message>
    <message>
        <source>angular frequency ω</source>
        <translation>frecuencia angular ω</translation>
    </message>
    <message>
        <source>phase φ</source>
        <translation>fase φ</translation>
    </message>
</context>
<context>
    <name>vibrano::LabWindow</name>
    <message>
        <source>quantity</source>
        <translation>magnitud</translation>
    </message>
    <message>
        <source>theory</source>
        <translation>teoría</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>ajuste</translation>
    </message>
    <message>
        <source>std. error</source>
        <translation>error típico</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unidad</translation>
    </message>
    <message>
        <source>VIBRANO lab view</source>
        <translation>VIBRANO – vista de laboratorio</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Gráficas</translation>
    </message>
    <message>
        <source>Numbers: theory and fit</source>
        <translation>Números: teoría y ajuste</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Guardar como PNG...</translation>
    </message>
    <message>
        <source>Save as SVG...</source>
        <translation>Guardar como SVG...</translation>
    </message>
    <message>
        <source>Right-click a plot to save it as PNG or SVG.</source>
        <translation>Con un clic derecho en una gráfica se guarda como PNG o SVG.</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>The run&apos;s t, x, v, a and energies, parted by tabs, for a spreadsheet</source>
        <translation>t, x, v, a y las energías de la simulación, separados por tabuladores, para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Copy numbers</source>
        <translation>Copiar números</translation>
    </message>
    <message>
        <source>The numbers, parted by tabs, for a spreadsheet</source>
        <translation>Los números, separados por tabuladores, para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Save plot as SVG</source>
        <translation>Guardar gráfica como SVG</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save plot as PNG</source>
        <translation>Guardar gráfica como PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>The plot could not be saved as %1:
%2</source>
        <translation>No se pudo guardar la gráfica como %1:
%2</translation>
    </message>
    <message>
        <source>kinetic (J)</source>
        <translation>cinética (J)</translation>
    </message>
    <message>
        <source>potential (J)</source>
        <translation>potencial (J)</translation>
    </message>
    <message>
        <source>total (J)</source>
        <translation>total (J)</translation>
    </message>
</context>
<context>
    <name>vibrano::LessonFile</name>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>no se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
</context>
<context>
    <name>vibrano::LessonFiles</name>
    <message>
        <source>VIBRANO lessons (*.vibrano)</source>
        <translation>Clases de VIBRANO (*.vibrano)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The lesson %1 could not be opened:
%2</source>
        <translation>No se pudo abrir la clase %1:
%2</translation>
    </message>
    <message>
        <source>Open lesson...</source>
        <translation>Abrir clase...</translation>
    </message>
    <message>
        <source>Save lesson...</source>
        <translation>Guardar clase...</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Abrir clase</translation>
    </message>
    <message>
        <source>The lesson could not be saved:
%1</source>
        <translation>No se pudo guardar la clase:
%1</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Guardar clase</translation>
    </message>
    <message>
        <source>The lesson could not be saved as %1:
%2</source>
        <translation>No se pudo guardar la clase como %1:
%2</translation>
    </message>
</context>
<context>
    <name>vibrano::LessonReader</name>
    <message>
        <source>a NUL byte: this is no text file</source>
        <translation>un byte NUL: esto no es un archivo de texto</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>el texto no está en UTF-8</translation>
    </message>
    <message>
        <source>a control character (%1): a lesson is plain text</source>
        <translation>un carácter de control (%1): una clase es texto sin formato</translation>
    </message>
    <message>
        <source>%1 is at most %2 characters long</source>
        <translation>&quot;%1&quot; tiene como máximo %2 caracteres</translation>
    </message>
    <message>
        <source>%1 is shown or hidden: %2</source>
        <translation>&quot;%1&quot; es &quot;shown&quot; o &quot;hidden&quot;: %2</translation>
    </message>
    <message>
        <source>friction is none, low, moderate or high: %1</source>
        <translation>&quot;friction&quot; es &quot;none&quot;, &quot;low&quot;, &quot;moderate&quot; o &quot;high&quot;: %1</translation>
    </message>
    <message>
        <source>drive is F0:OMEGA, a force in N and a frequency in rad/s: %1</source>
        <translation>&quot;drive&quot; es F0:OMEGA, una fuerza en N y una frecuencia angular en rad/s: %1</translation>
    </message>
    <message>
        <source>a lesson starts with the line &quot;%1&quot;</source>
        <translation>una clase empieza con la línea &quot;%1&quot;</translation>
    </message>
    <message>
        <source>this lesson is of a newer version (%1) than this VIBRANO reads (%2): a newer VIBRANO wrote it</source>
        <translation>esta clase es de una versión más nueva (%1) que la que lee este VIBRANO (%2): la escribió un VIBRANO más nuevo</translation>
    </message>
    <message>
        <source>the version is a whole number from 1: %1</source>
        <translation>la versión es un número entero a partir de 1: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than a lesson can be (%1 bytes)</source>
        <translation>el archivo es más grande de lo que puede ser una clase (%1 bytes)</translation>
    </message>
    <message>
        <source>not a line &quot;key = value&quot;: %1</source>
        <translation>no es una línea de la forma &quot;clave = valor&quot;: %1</translation>
    </message>
    <message>
        <source>the version is given twice, first on line 1</source>
        <translation>la versión aparece dos veces, primero en la línea 1</translation>
    </message>
    <message>
        <source>unknown key %1; a lesson&apos;s keys are %2</source>
        <translation>clave desconocida %1; las claves de una clase son %2</translation>
    </message>
    <message>
        <source>%1 is given twice, first on line %2</source>
        <translation>%1 aparece dos veces, primero en la línea %2</translation>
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
        <translation>REINIC.</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>MARCHA</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARO</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARD.</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>INFORME</translation>
    </message>
    <message>
        <source>The graph could not be saved as %1 in %2:
%3</source>
        <translation>No se pudo guardar la gráfica como %1 en %2:
%3</translation>
    </message>
</context>
<context>
    <name>vibrano::ParameterNotice</name>
    <message>
        <source>%1: %2 is read as %3: the number ends at the comma, and decimals take a period.</source>
        <translation>%1: %2 se lee como %3: el número termina en la coma; los decimales se escriben con punto.</translation>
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
        <translation>El número termina en la coma: los decimales se escriben con punto.</translation>
    </message>
    <message>
        <source>The motion shown grows more than tenfold each step, while the real spring keeps its amplitude.</source>
        <translation>El movimiento mostrado crece más de diez veces en cada paso, mientras que el muelle real conserva su amplitud.</translation>
    </message>
    <message>
        <source>The motion shown grows more than tenfold each period, while the real spring keeps its amplitude.</source>
        <translation>El movimiento mostrado crece más de diez veces en cada periodo, mientras que el muelle real conserva su amplitud.</translation>
    </message>
    <message>
        <source>The motion shown loses about %1 of its amplitude each step, while the real spring keeps its amplitude.</source>
        <translation>El movimiento mostrado pierde alrededor de un %1 de su amplitud en cada paso, mientras que el muelle real conserva su amplitud.</translation>
    </message>
    <message>
        <source>The motion shown loses about %1 of its amplitude each period, while the real spring keeps its amplitude.</source>
        <translation>El movimiento mostrado pierde alrededor de un %1 de su amplitud en cada periodo, mientras que el muelle real conserva su amplitud.</translation>
    </message>
    <message>
        <source>The motion shown gains about %1 in amplitude each step, while the real spring keeps its amplitude.</source>
        <translation>El movimiento mostrado gana alrededor de un %1 de amplitud en cada paso, mientras que el muelle real conserva su amplitud.</translation>
    </message>
    <message>
        <source>The motion shown gains about %1 in amplitude each period, while the real spring keeps its amplitude.</source>
        <translation>El movimiento mostrado gana alrededor de un %1 de amplitud en cada periodo, mientras que el muelle real conserva su amplitud.</translation>
    </message>
    <message>
        <source>The motion shown does not swing: the ball stays about where it starts, while the real spring swings it.</source>
        <translation>El movimiento mostrado no oscila: la bola se queda más o menos donde empieza, mientras que el muelle real la hace oscilar.</translation>
    </message>
    <message>
        <source>Mass [kg]</source>
        <translation>Masa [kg]</translation>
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
        <translation>%1 es demasiado grande; se admiten números hasta 3.4e38.</translation>
    </message>
    <message>
        <source>%1 reads as 0; the mass must not be 0.</source>
        <translation>%1 se lee como 0; la masa no puede ser 0.</translation>
    </message>
    <message>
        <source>%1 reads as 0; the spring constant must not be 0.</source>
        <translation>%1 se lee como 0; la constante elástica no puede ser 0.</translation>
    </message>
    <message>
        <source>the spring constant and the mass must have the same sign.</source>
        <translation>la constante elástica y la masa deben tener el mismo signo.</translation>
    </message>
    <message>
        <source>the spring is too stiff for this mass; the motion cannot be computed.</source>
        <translation>el muelle es demasiado rígido para esta masa; el movimiento no se puede calcular.</translation>
    </message>
    <message>
        <source>the motion is too large for this spring and mass; its amplitude, peak acceleration or energy would go beyond 3.4e38.</source>
        <translation>el movimiento es demasiado grande para este muelle y esta masa; su amplitud, su aceleración máxima o su energía superaría 3.4e38.</translation>
    </message>
    <message>
        <source>The spring is too stiff for the step at this mass: a period is shorter than one step of 0.002 s, and the step follows a period closely only with %1 or more.</source>
        <translation>El muelle es demasiado rígido para el paso de cálculo con esta masa: un periodo es más corto que un paso de 0.002 s, y el paso solo sigue bien un periodo con %1 pasos o más.</translation>
    </message>
    <message>
        <source>The spring is too stiff for the step at this mass: a period lasts only %1 steps of 0.002 s, and the step follows a period closely only with %2 or more.</source>
        <translation>El muelle es demasiado rígido para el paso de cálculo con esta masa: un periodo dura solo %1 pasos de 0.002 s, y el paso solo sigue bien un periodo con %2 pasos o más.</translation>
    </message>
</context>
<context>
    <name>vibrano::Report</name>
    <message>
        <source>amplitude = %1 m</source>
        <translation>amplitud = %1 m</translation>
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
        <translation>periodo = %1 s</translation>
    </message>
    <message>
        <source>total energy = %1 J</source>
        <translation>energía total = %1 J</translation>
    </message>
</context>
<context>
    <name>vibrano::ReportWindow</name>
    <message>
        <source>REPORT</source>
        <translation>INFORME</translation>
    </message>
</context>
<context>
    <name>vibrano::RunController</name>
    <message>
        <source>The run has stopped: %1</source>
        <translation>La simulación se ha detenido: %1</translation>
    </message>
</context>
<context>
    <name>vibrano::RunStepper</name>
    <message>
        <source>the motion grew beyond the range of numbers after t = %1 s; a step of 0.002 s is far too coarse for this spring and mass.</source>
        <translation>el movimiento superó el rango de los números tras t = %1 s; un paso de 0.002 s es demasiado grueso para este muelle y esta masa.</translation>
    </message>
</context>
<context>
    <name>vibrano::WindowChoices</name>
    <message>
        <source>the zoom is &quot;fit&quot; or a factor from 0.5 to 4: %1</source>
        <translation>el zoom es &quot;fit&quot; o un factor de 0.5 a 4: %1</translation>
    </message>
    <message>
        <source>the language is one of en, de, fr, es: %1</source>
        <translation>el idioma es uno de en, de, fr, es: %1</translation>
    </message>
</context>
</TS>
