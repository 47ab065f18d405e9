<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>AboutWindow</name>
        <message>
            <source>English translation</source>
            <translation>Traducción inglesa</translation>
        </message>
        <message>
            <source>Test software</source>
            <translation>Pruebas del programa</translation>
        </message>
        <message>
            <source>Programming</source>
            <translation>Programación</translation>
        </message>
        <message>
            <source>Worvane software for one or two players.</source>
            <translation>Programa de worvane para uno o dos jugadores.</translation>
        </message>
        <message>
            <source>Training mode  -  Duplicate mode</source>
            <translation>Modo entrenamiento  -  Modo duplicado</translation>
        </message>
        <message>
            <source>Word-research  -  Utility program</source>
            <translation>Búsqueda de palabras  -  Utilidades</translation>
        </message>
        <message>
            <source>English, french, spanish dictionnary</source>
            <translation>Diccionarios inglés, francés, español</translation>
        </message>
        <message>
            <source>Version </source>
            <translation>Versión </translation>
        </message>
        <message>
            <source>Free software under the GNU GPL, version 3 or later</source>
            <translation>Software libre bajo la licencia GNU GPL, versión 3 o posterior</translation>
        </message>
        <message>
            <source>The licences of the program and of its word lists</source>
            <translation>Las licencias del programa y de sus listas de palabras</translation>
        </message>
    </context>
    <context>
        <name>AnalysisWindow</name>
        <message>
            <source>Analysis of games</source>
            <translation>Análisis de partidas</translation>
        </message>
        <message>
            <source>Analysing the games...</source>
            <translation>Analizando las partidas...</translation>
        </message>
        <message>
            <source>Save as CSV...</source>
            <translation>Guardar como CSV...</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
    </context>
    <context>
        <name>BestPlays</name>
        <message>
            <source>The game is over.</source>
            <translation>La partida ha terminado.</translation>
        </message>
        <message>
            <source>The computer is playing.</source>
            <translation>El ordenador está jugando.</translation>
        </message>
        <message>
            <source> across</source>
            <translation> horizontal</translation>
        </message>
        <message>
            <source> down</source>
            <translation> vertical</translation>
        </message>
        <message>
            <source>The best plays cannot be looked for. No dictionary has been loaded.</source>
            <translation>No se pueden buscar las mejores jugadas: no hay ningún diccionario cargado.</translation>
        </message>
        <message>
            <source>The plays cannot be valued: </source>
            <translation>No se pueden valorar las jugadas: </translation>
        </message>
    </context>
    <context>
        <name>BestPlaysPanel</name>
        <message>
            <source>Looking for the plays, one moment please...</source>
            <translation>Buscando las jugadas, un momento por favor...</translation>
        </message>
        <message>
            <source>No play is possible with these tiles.</source>
            <translation>No hay ninguna jugada posible con estas fichas.</translation>
        </message>
        <message numerus="yes">
            <source>The best play scores %1 points.</source>
            <translation>
                <numerusform>La mejor jugada vale %1 punto.</numerusform>
                <numerusform>La mejor jugada vale %1 puntos.</numerusform>
            </translation>
        </message>
        <message>
            <source>A play using all seven tiles exists.</source>
            <translation>Existe una jugada con las siete fichas.</translation>
        </message>
        <message>
            <source>No play uses all seven tiles.</source>
            <translation>Ninguna jugada usa las siete fichas.</translation>
        </message>
    </context>
    <context>
        <name>BestPlaysWindow</name>
        <message>
            <source>Best plays</source>
            <translation>Mejores jugadas</translation>
        </message>
        <message>
            <source>Show the plays</source>
            <translation>Mostrar las jugadas</translation>
        </message>
        <message>
            <source>Lay it</source>
            <translation>Colocarla</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Puntos</translation>
        </message>
        <message>
            <source>Word</source>
            <translation>Palabra</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Posición</translation>
        </message>
        <message>
            <source>Leave</source>
            <translation>Resto</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Sort by value</source>
            <translation>Ordenar por valor</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Repaso</translation>
        </message>
    </context>
    <context>
        <name>BoardSpeech</name>
        <message>
            <source>Board</source>
            <translation>Tablero</translation>
        </message>
        <message>
            <source>Board and racks</source>
            <translation>Tablero y atriles</translation>
        </message>
        <message>
            <source>blank</source>
            <translation>comodín</translation>
        </message>
        <message>
            <source>blank standing for %1</source>
            <translation>comodín que vale %1</translation>
        </message>
        <message>
            <source>empty</source>
            <translation>libre</translation>
        </message>
        <message>
            <source>laid this turn</source>
            <translation>puesta en este turno</translation>
        </message>
        <message>
            <source>Rack %1 of %2:</source>
            <translation>Atril %1 de %2:</translation>
        </message>
        <message>
            <source>hidden tile</source>
            <translation>ficha oculta</translation>
        </message>
        <message>
            <source>Rack</source>
            <translation>Atril</translation>
        </message>
        <message>
            <source>Rack of %1</source>
            <translation>Atril de %1</translation>
        </message>
    </context>
    <context>
        <name>ComputerLevel</name>
        <message>
            <source>Beginner</source>
            <translation>Principiante</translation>
        </message>
        <message>
            <source>Club</source>
            <translation>Club</translation>
        </message>
        <message>
            <source>Expert</source>
            <translation>Experto</translation>
        </message>
        <message>
            <source>Champion</source>
            <translation>Campeón</translation>
        </message>
    </context>
    <context>
        <name>ComputerTurn</name>
        <message>
            <source> made a worvane: </source>
            <translation> ha hecho un worvane: </translation>
        </message>
    </context>
    <context>
        <name>DiagnosticsPanel</name>
        <message>
            <source>Compteur</source>
            <translation>Contador</translation>
        </message>
        <message>
            <source>COMPTEUR</source>
            <translation>CONTADOR</translation>
        </message>
        <message>
            <source>Calcul des points (Lp)</source>
            <translation>Cálculo de puntos (Lp)</translation>
        </message>
        <message>
            <source>Valeur de la lettre  (Lv)</source>
            <translation>Valor de la letra  (Lv)</translation>
        </message>
        <message>
            <source>Controle</source>
            <translation>Control</translation>
        </message>
        <message>
            <source>Toutes lettres</source>
            <translation>Todas letras</translation>
        </message>
        <message>
            <source>Placer reste</source>
            <translation>Colocar resto</translation>
        </message>
        <message>
            <source>Repartir jeton</source>
            <translation>Repartir ficha</translation>
        </message>
        <message>
            <source>Jetons visibles</source>
            <translation>Fichas visibles</translation>
        </message>
        <message>
            <source>Fenetre=2</source>
            <translation>Ventana=2</translation>
        </message>
        <message>
            <source>Fenetre=1</source>
            <translation>Ventana=1</translation>
        </message>
        <message>
            <source>Partie en txt</source>
            <translation>Partida en txt</translation>
        </message>
        <message>
            <source>Lettres ds booites</source>
            <translation>Letras en cajas</translation>
        </message>
        <message>
            <source>Couleurs cases</source>
            <translation>Colores casillas</translation>
        </message>
        <message>
            <source>Controle des mots chargés</source>
            <translation>Control de palabras cargadas</translation>
        </message>
    </context>
    <context>
        <name>DictionaryAnswer</name>
        <message>
            <source>is valid</source>
            <translation>es válida</translation>
        </message>
        <message>
            <source>is not valid</source>
            <translation>no es válida</translation>
        </message>
        <message>
            <source>The word</source>
            <translation>La palabra</translation>
        </message>
    </context>
    <context>
        <name>DictionaryLookup</name>
        <message>
            <source>No research is possible. No dictionary has been loaded.</source>
            <translation>No es posible buscar: no hay ningún diccionario cargado.</translation>
        </message>
    </context>
    <context>
        <name>DictionaryWindow</name>
        <message>
            <source>Dictionary</source>
            <translation>Diccionario</translation>
        </message>
        <message>
            <source>The word</source>
            <translation>La palabra</translation>
        </message>
        <message>
            <source>exist</source>
            <translation>existe</translation>
        </message>
        <message>
            <source>Look for</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
    </context>
    <context>
        <name>EndGame</name>
        <message>
            <source>End of the game.</source>
            <translation>Fin de la partida.</translation>
        </message>
        <message>
            <source>Do you want to add this score to the high scores ?      </source>
            <translation>¿Quiere añadir esta puntuación a las mejores puntuaciones?      </translation>
        </message>
        <message>
            <source>Do you want to add this score      </source>
            <translation>¿Quiere añadir esta puntuación      </translation>
        </message>
        <message>
            <source>          to the high scores ?</source>
            <translation>          a las mejores puntuaciones?</translation>
        </message>
        <message>
            <source>Six turns in a row without points: each player's letters are taken off his score.</source>
            <translation>Seis turnos seguidos sin puntos: las letras de cada jugador se restan de su puntuación.</translation>
        </message>
        <message>
            <source>no winner.</source>
            <translation>no hay ganador.</translation>
        </message>
        <message numerus="yes">
            <source>The game is finished with a score of %1 points.</source>
            <translation>
                <numerusform>La partida ha terminado con %1 punto.</numerusform>
                <numerusform>La partida ha terminado con %1 puntos.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 adds points to his score %2 value of the letters in the strand of%3. %3 substracts this total from his own score.</source>
            <translation>
                <numerusform>%1 suma a su puntuación %2 punto, el valor de las letras que quedan en el atril de %3. %3 resta ese total de su propia puntuación.</numerusform>
                <numerusform>%1 suma a su puntuación %2 puntos, el valor de las letras que quedan en el atril de %3. %3 resta ese total de su propia puntuación.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 wins the game.</source>
            <translation>%1 gana la partida.</translation>
        </message>
        <message>
            <source>With a score of %1 to %2, %3</source>
            <translation>Con un resultado de %1 a %2, %3</translation>
        </message>
        <message>
            <source>%1 wins this game that ended with a score of %2 to %3.</source>
            <translation>%1 gana esta partida, terminada con un resultado de %2 a %3.</translation>
        </message>
    </context>
    <context>
        <name>ErrorCode</name>
        <message>
            <source>Internal error</source>
            <translation>Error interno</translation>
        </message>
        <message>
            <source>Subscript out of range</source>
            <translation>Subíndice fuera del intervalo</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>No coinciden los tipos</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Archivo no encontrado</translation>
        </message>
        <message>
            <source>Device I/O error</source>
            <translation>Error de E/S en el dispositivo</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>Lectura más allá del final del archivo</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Permiso denegado</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>Error de acceso a la ruta o al archivo</translation>
        </message>
    </context>
    <context>
        <name>ErrorReport</name>
        <message>
            <source>Error n° </source>
            <translation>Error n.º </translation>
        </message>
        <message>
            <source>Internal: </source>
            <translation>Interno: </translation>
        </message>
        <message>
            <source>Error:</source>
            <translation>Error:</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
    </context>
    <context>
        <name>ErrorWindow</name>
        <message>
            <source> ERROR</source>
            <translation> ERROR</translation>
        </message>
        <message>
            <source>Error program</source>
            <translation>Error del programa</translation>
        </message>
        <message>
            <source>An error happened in the program. If this</source>
            <translation>Se ha producido un error en el programa.</translation>
        </message>
        <message>
            <source>happenes too frequently, and in order to</source>
            <translation>Si ocurre con frecuencia, ayúdenos a</translation>
        </message>
        <message>
            <source>improve the software, please let us know.</source>
            <translation>mejorar el programa avisándonos.</translation>
        </message>
        <message>
            <source>Copy the error message to the clipboard</source>
            <translation>Copiar el mensaje de error al portapapeles</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>The dictionary can not be loaded.</source>
            <translation>No se puede cargar el diccionario.</translation>
        </message>
        <message>
            <source>Cannot open file Lexfil.ret</source>
            <translation>No se puede abrir el archivo Lexfil.ret</translation>
        </message>
        <message>
            <source>Download file (advisable)</source>
            <translation>Descargar el archivo (recomendado)</translation>
        </message>
        <message>
            <source>Carry on</source>
            <translation>Continuar</translation>
        </message>
    </context>
    <context>
        <name>FillRacks</name>
        <message>
            <source>End of the game.</source>
            <translation>Fin de la partida.</translation>
        </message>
    </context>
    <context>
        <name>GameAnalysis</name>
        <message>
            <source>Analyse games...</source>
            <translation>Analizar partidas...</translation>
        </message>
        <message>
            <source>Save as CSV...</source>
            <translation>Guardar como CSV...</translation>
        </message>
        <message>
            <source>%1: the file cannot be read</source>
            <translation>%1: no se puede leer el archivo</translation>
        </message>
        <message>
            <source>Best plays found</source>
            <translation>Mejores jugadas encontradas</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Partida</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Jugador</translation>
        </message>
        <message>
            <source>Points lost</source>
            <translation>Puntos perdidos</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Turns</source>
            <translation>Turnos</translation>
        </message>
        <message>
            <source>Value lost</source>
            <translation>Valor perdido</translation>
        </message>
        <message>
            <source>Worst turns</source>
            <translation>Peores turnos</translation>
        </message>
        <message>
            <source>Worvanes missed</source>
            <translation>Worvanes desaprovechados</translation>
        </message>
        <message>
            <source>Worvanes played</source>
            <translation>Worvanes jugados</translation>
        </message>
    </context>
    <context>
        <name>GameClock</name>
        <message>
            <source>TEMPS &gt;  </source>
            <translation>TIEMPO &gt;  </translation>
        </message>
        <message>
            <source>Timing, 1st  reminder: </source>
            <translation>Cronómetro, 1.er  aviso: </translation>
        </message>
        <message>
            <source>Timing, 2nd  reminder: </source>
            <translation>Cronómetro, 2.º  aviso: </translation>
        </message>
    </context>
    <context>
        <name>GameLink</name>
        <message>
            <source>The host does not know this invitation.</source>
            <translation>El anfitrión no conoce esta invitación.</translation>
        </message>
        <message>
            <source>The host does not know this seat.</source>
            <translation>El anfitrión no conoce este puesto.</translation>
        </message>
        <message>
            <source>The host does not hold this game.</source>
            <translation>El anfitrión no tiene esta partida.</translation>
        </message>
        <message>
            <source>Both seats of this game are taken.</source>
            <translation>Los dos puestos de esta partida están ocupados.</translation>
        </message>
        <message>
            <source>The other player has this name: choose another one.</source>
            <translation>El otro jugador tiene este nombre: elija otro.</translation>
        </message>
        <message>
            <source>The host closed the link.</source>
            <translation>El anfitrión cerró la conexión.</translation>
        </message>
        <message>
            <source>The link to the host was lost: %1</source>
            <translation>Se perdió la conexión con el anfitrión: %1</translation>
        </message>
        <message>
            <source>The host stopped answering.</source>
            <translation>El anfitrión dejó de responder.</translation>
        </message>
        <message>
            <source>A message from the host was left aside: %1</source>
            <translation>Se dejó de lado un mensaje del anfitrión: %1</translation>
        </message>
        <message>
            <source>The host adjourned the game.</source>
            <translation>El anfitrión aplazó la partida.</translation>
        </message>
        <message>
            <source>The link was cut.</source>
            <translation>La conexión se cortó.</translation>
        </message>
    </context>
    <context>
        <name>GameMode</name>
        <message>
            <source>Training</source>
            <translation>Entrenamiento</translation>
        </message>
        <message>
            <source>Classic</source>
            <translation>Clásico</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplicado</translation>
        </message>
    </context>
    <context>
        <name>GameOpening</name>
        <message>
            <source>To write a word, please take the letters from the strand to the board.</source>
            <translation>Para escribir una palabra, lleve las letras del atril al tablero.</translation>
        </message>
        <message>
            <source>Vorbix          - </source>
            <translation>Vorbix          - </translation>
        </message>
        <message>
            <source>Classic mode</source>
            <translation>Modo clásico</translation>
        </message>
        <message>
            <source>Duplicate mode</source>
            <translation>Modo duplicado</translation>
        </message>
        <message>
            <source>Training mode</source>
            <translation>Modo entrenamiento</translation>
        </message>
        <message>
            <source>Worvane game, duplicate mode for two players.</source>
            <translation>Partida de worvane, modo duplicado para dos jugadores.</translation>
        </message>
        <message>
            <source>    After a drawing by the computer,      </source>
            <translation>    Tras un sorteo hecho por el ordenador,      </translation>
        </message>
        <message>
            <source>%1 leads.</source>
            <translation>Empieza %1.</translation>
        </message>
        <message>
            <source>Against %1.</source>
            <translation>Contra %1.</translation>
        </message>
        <message>
            <source>%1 leads.</source>
            <comment>after the drawing</comment>
            <translation>empieza %1.</translation>
        </message>
    </context>
    <context>
        <name>GameReview</name>
        <message numerus="yes">
            <source>%1 found %2 of %3 best plays; %4 of %5 points, %6 %</source>
            <translation>
                <numerusform>%1: %2 mejor jugada encontrada de %3; %4 de %5 puntos, %6 %</numerusform>
                <numerusform>%1: %2 de %3 mejores jugadas encontradas; %4 de %5 puntos, %6 %</numerusform>
            </translation>
        </message>
        <message>
            <source>No turn has been played yet.</source>
            <translation>Todavía no se ha jugado ningún turno.</translation>
        </message>
        <message>
            <source>You</source>
            <translation>Usted</translation>
        </message>
        <message>
            <source>The game cannot be reviewed. No dictionary has been loaded.</source>
            <translation>No se puede repasar la partida: no hay ningún diccionario cargado.</translation>
        </message>
        <message>
            <source>The game can be reviewed once it is over.</source>
            <translation>La partida se podrá repasar cuando termine.</translation>
        </message>
        <message>
            <source>; best %1 %2</source>
            <translation>; mejor %1 %2</translation>
        </message>
        <message>
            <source>; no play</source>
            <translation>; ninguna jugada</translation>
        </message>
        <message>
            <source>; by value %1 %2</source>
            <translation>; por valor %1 %2</translation>
        </message>
        <message>
            <source>; left %1</source>
            <translation>; diferencia %1</translation>
        </message>
        <message>
            <source>pass</source>
            <translation>pasa</translation>
        </message>
        <message>
            <source>trade</source>
            <translation>cambio</translation>
        </message>
        <message>
            <source>challenged</source>
            <translation>impugnada</translation>
        </message>
        <message>
            <source>The review starts at turn %1, where the game was opened: %2.</source>
            <translation>El repaso empieza en el turno %1, en el que se abrió la partida: %2.</translation>
        </message>
        <message>
            <source>; not in the list</source>
            <translation>; no está en el diccionario</translation>
        </message>
        <message>
            <source> cannot be written: later runs will review the game from its opening</source>
            <translation> no se puede escribir: las próximas veces la partida se repasará desde su apertura</translation>
        </message>
        <message>
            <source>the turns kept for this file are damaged</source>
            <translation>los turnos guardados para este archivo están dañados</translation>
        </message>
        <message>
            <source>no turn before it was kept for the file it was opened from</source>
            <translation>no se guardó ningún turno anterior para el archivo desde el que se abrió</translation>
        </message>
    </context>
    <context>
        <name>GameStart</name>
        <message>
            <source>Computer</source>
            <translation>Ordenador</translation>
        </message>
    </context>
    <context>
        <name>GcgExport</name>
        <message>
            <source>Found by %1.</source>
            <translation>Encontrado por %1.</translation>
        </message>
        <message>
            <source>The turns played before this game was opened are not known: it cannot be written as GCG.</source>
            <translation>No se conocen las jugadas anteriores a la apertura de esta partida: no puede escribirse en GCG.</translation>
        </message>
        <message>
            <source>Save as GCG</source>
            <translation>Guardar en GCG</translation>
        </message>
    </context>
    <context>
        <name>GcgFile</name>
        <message>
            <source>the line is too long</source>
            <translation>la línea es demasiado larga</translation>
        </message>
        <message>
            <source>the line is neither a pragma nor a turn</source>
            <translation>la línea no es ni una directiva ni una jugada</translation>
        </message>
        <message>
            <source>the turn has no colon after the player</source>
            <translation>la jugada no tiene dos puntos después del jugador</translation>
        </message>
        <message>
            <source>the players are not named first, in order</source>
            <translation>los jugadores no se nombran primero, en orden</translation>
        </message>
        <message>
            <source>the player has no nickname</source>
            <translation>el jugador no tiene apodo</translation>
        </message>
        <message>
            <source>both players have the same nickname</source>
            <translation>los dos jugadores tienen el mismo apodo</translation>
        </message>
        <message>
            <source>a note comes before any turn</source>
            <translation>una nota aparece antes de cualquier jugada</translation>
        </message>
        <message>
            <source>the file is not in UTF-8</source>
            <translation>el archivo no está en UTF-8</translation>
        </message>
        <message>
            <source>the player is not named by a #player line</source>
            <translation>ninguna línea #player nombra al jugador</translation>
        </message>
        <message>
            <source>a turn follows the end of the game</source>
            <translation>una jugada sigue al final de la partida</translation>
        </message>
        <message>
            <source>the turn has too few fields</source>
            <translation>la jugada tiene muy pocos campos</translation>
        </message>
        <message>
            <source>the score or the total is not a number</source>
            <translation>la puntuación o el total no es un número</translation>
        </message>
        <message>
            <source>the tiles left cannot be read</source>
            <translation>las fichas restantes no se pueden leer</translation>
        </message>
        <message>
            <source>the rack cannot be read</source>
            <translation>el atril no se puede leer</translation>
        </message>
        <message>
            <source>the position is not a square of the board</source>
            <translation>la posición no es una casilla del tablero</translation>
        </message>
        <message>
            <source>the word does not fit on the board from its position</source>
            <translation>la palabra no cabe en el tablero desde su posición</translation>
        </message>
        <message>
            <source>the move cannot be read</source>
            <translation>la jugada no se puede leer</translation>
        </message>
        <message>
            <source>a play is taken back that was not played just before</source>
            <translation>se retira una palabra que no se jugó justo antes</translation>
        </message>
        <message>
            <source>the tiles traded cannot be read</source>
            <translation>las fichas cambiadas no se pueden leer</translation>
        </message>
        <message>
            <source>the total is not the player's total before plus the score</source>
            <translation>el total no es el total anterior del jugador más la puntuación</translation>
        </message>
        <message>
            <source>the file names no player</source>
            <translation>el archivo no nombra a ningún jugador</translation>
        </message>
        <message>
            <source>the line is not UTF-8 text</source>
            <translation>la línea no es texto UTF-8</translation>
        </message>
        <message>
            <source>the file cannot be read</source>
            <translation>el archivo no se puede leer</translation>
        </message>
        <message>
            <source>the file is larger than 1 MB</source>
            <translation>el archivo supera 1 MB</translation>
        </message>
    </context>
    <context>
        <name>GcgImport</name>
        <message>
            <source>%1 cannot be opened: line %2: %3.</source>
            <translation>No se puede abrir %1: línea %2: %3.</translation>
        </message>
        <message>
            <source>%1 cannot be opened: %2.</source>
            <translation>No se puede abrir %1: %2.</translation>
        </message>
        <message>
            <source>The file has no turn %1.</source>
            <translation>El archivo no tiene jugada %1.</translation>
        </message>
        <message>
            <source>it goes on from turn %1 of %2</source>
            <translation>continúa desde la jugada %1 de %2</translation>
        </message>
        <message>
            <source>Open GCG</source>
            <translation>Abrir un archivo GCG</translation>
        </message>
        <message>
            <source>From which turn of the file does the game go on in Training?</source>
            <translation>¿Desde qué jugada del archivo continúa la partida en entrenamiento?</translation>
        </message>
    </context>
    <context>
        <name>GcgReplay</name>
        <message>
            <source>the bag does not hold the tiles of the rack</source>
            <translation>la bolsa no contiene las fichas del atril</translation>
        </message>
        <message>
            <source>the game was played on another word list of the game: choose it in the options first</source>
            <translation>la partida se jugó con otra lista de palabras del juego: elíjala primero en las opciones</translation>
        </message>
        <message>
            <source>a &quot;.&quot; stands for an empty square</source>
            <translation>un «.» señala una casilla vacía</translation>
        </message>
        <message>
            <source>a tile is laid on a square that holds one</source>
            <translation>se coloca una ficha en una casilla ocupada</translation>
        </message>
        <message>
            <source>the rack cannot make the word</source>
            <translation>el atril no permite formar la palabra</translation>
        </message>
        <message>
            <source>the play scores %1 points here, not %2</source>
            <translation>la jugada vale aquí %1 puntos, no %2</translation>
        </message>
        <message>
            <source>the game is over here before this turn</source>
            <translation>la partida ya ha terminado aquí antes de esta jugada</translation>
        </message>
        <message>
            <source>it is the other player's turn</source>
            <translation>es el turno del otro jugador</translation>
        </message>
        <message>
            <source>a play is challenged off only between two players</source>
            <translation>una palabra solo se impugna entre dos jugadores</translation>
        </message>
        <message>
            <source>a turn is skipped only in Classic</source>
            <translation>solo se pasa el turno en modo clásico</translation>
        </message>
        <message>
            <source>no trade is allowed here</source>
            <translation>aquí no se permite ningún cambio</translation>
        </message>
        <message>
            <source>%1 ends with %2 points here, not %3</source>
            <translation>%1 termina aquí con %2 puntos, no %3</translation>
        </message>
    </context>
    <context>
        <name>HighScoreListing</name>
        <message>
            <source>Do you really want to delete the high scores in %1 mode ?</source>
            <translation>¿Seguro que quiere borrar las mejores puntuaciones del modo %1?</translation>
        </message>
        <message>
            <source>No score is saved in %1 mode.</source>
            <translation>No hay ninguna puntuación guardada en modo %1.</translation>
        </message>
        <message>
            <source>Training.</source>
            <translation>Entrenamiento.</translation>
        </message>
        <message>
            <source>Two players.</source>
            <translation>Dos jugadores.</translation>
        </message>
        <message>
            <source>Duplicate.</source>
            <translation>Duplicado.</translation>
        </message>
        <message>
            <source>* helped: Best plays or a hint was shown during the game.</source>
            <translation>* con ayuda: se mostraron mejores jugadas o una pista durante la partida.</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message>
            <source>The file ''histori.txt'' can not be written.</source>
            <translation>No se puede escribir el archivo ''histori.txt''.</translation>
        </message>
        <message>
            <source>No program opened the history. It is kept in the file</source>
            <translation>Ningún programa ha abierto el historial. Está guardado en el archivo</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Turn</source>
            <translation>Turno</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Jugador</translation>
        </message>
        <message>
            <source>Words</source>
            <translation>Palabras</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Puntos</translation>
        </message>
        <message>
            <source>Aver.</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Tiempo</translation>
        </message>
        <message>
            <source>Game history</source>
            <translation>Historial de la partida</translation>
        </message>
        <message>
            <source>Print in NotePad</source>
            <translation>Abrir en el editor</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
    </context>
    <context>
        <name>Invitation</name>
        <message>
            <source>An invitation begins with vorbix://.</source>
            <translation>Una invitación empieza por vorbix://.</translation>
        </message>
        <message>
            <source>This is not an invitation: an invitation looks like vorbix://host:port/game#secret.fingerprint.</source>
            <translation>Esto no es una invitación: una invitación tiene la forma vorbix://anfitrión:puerto/partida#secreto.huella.</translation>
        </message>
        <message>
            <source>The invitation's host is neither an address nor a computer name.</source>
            <translation>El anfitrión de la invitación no es ni una dirección ni un nombre de ordenador.</translation>
        </message>
        <message>
            <source>The invitation's port is not a number from 1 to 65535.</source>
            <translation>El puerto de la invitación no es un número de 1 a 65535.</translation>
        </message>
        <message>
            <source>The invitation's game name is not 1 to 64 letters (A to Z), digits or hyphens.</source>
            <translation>El nombre de partida de la invitación no tiene de 1 a 64 letras (A a Z), cifras o guiones.</translation>
        </message>
        <message>
            <source>The invitation's secret is not 32 hexadecimal digits.</source>
            <translation>El secreto de la invitación no tiene 32 cifras hexadecimales.</translation>
        </message>
        <message>
            <source>The invitation's certificate fingerprint is not 64 hexadecimal digits.</source>
            <translation>La huella del certificado de la invitación no tiene 64 cifras hexadecimales.</translation>
        </message>
    </context>
    <context>
        <name>LeaveFile</name>
        <message numerus="yes">
            <source>it holds %1 bytes where it should hold %2</source>
            <translation>
                <numerusform>el archivo contiene %1 byte en lugar de %2</numerusform>
                <numerusform>el archivo contiene %1 bytes en lugar de %2</numerusform>
            </translation>
        </message>
        <message>
            <source>it is not a file of leave values</source>
            <translation>no es un archivo de valores de restos</translation>
        </message>
        <message>
            <source>it is of version %1, not %2</source>
            <translation>el archivo es de la versión %1, no de la %2</translation>
        </message>
        <message>
            <source>it holds another number of values</source>
            <translation>el archivo contiene otro número de valores</translation>
        </message>
        <message>
            <source>it is damaged: its check sum does not match</source>
            <translation>el archivo está dañado: su suma de comprobación no coincide</translation>
        </message>
        <message>
            <source>value %1 is out of range</source>
            <translation>el valor %1 está fuera de rango</translation>
        </message>
        <message>
            <source>it cannot be read: </source>
            <translation>no se puede leer el archivo: </translation>
        </message>
        <message>
            <source>it holds the values of word list %1, not of list %2</source>
            <translation>el archivo contiene los valores de la lista de palabras %1, no de la lista %2</translation>
        </message>
    </context>
    <context>
        <name>LeaveValues</name>
        <message>
            <source>the leave values of the word list, </source>
            <translation>los valores de los restos de la lista de palabras, </translation>
        </message>
        <message>
            <source>, cannot be used (</source>
            <translation>, no se pueden usar (</translation>
        </message>
        <message>
            <source>The level Champion is not available: </source>
            <translation>El nivel Campeón no está disponible: </translation>
        </message>
        <message>
            <source>The computer plays at Expert.</source>
            <translation>El ordenador juega en nivel Experto.</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>New game</source>
            <translation>Nueva partida</translation>
        </message>
        <message>
            <source>Start a new game</source>
            <translation>Empezar una partida nueva</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historial</translation>
        </message>
        <message>
            <source>Game history</source>
            <translation>Historial de la partida</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Utilidades</translation>
        </message>
        <message>
            <source>Games</source>
            <translation>Partidas</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Programa</translation>
        </message>
        <message>
            <source>All words possible</source>
            <translation>Todas las palabras posibles</translation>
        </message>
        <message>
            <source>Dictionary</source>
            <translation>Diccionario</translation>
        </message>
        <message>
            <source>The high scores</source>
            <translation>Las mejores puntuaciones</translation>
        </message>
        <message>
            <source>Open a saved game</source>
            <translation>Abrir una partida guardada</translation>
        </message>
        <message>
            <source>Save game</source>
            <translation>Guardar la partida</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>About Vorbix</source>
            <translation>Acerca de Vorbix</translation>
        </message>
        <message>
            <source>Links to worvane</source>
            <translation>Enlaces sobre el worvane</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Best plays</source>
            <translation>Mejores jugadas</translation>
        </message>
        <message>
            <source>Shuffle the rack (Ctrl+R)</source>
            <translation>Mezclar el atril (Ctrl+R)</translation>
        </message>
        <message>
            <source>Unseen tiles</source>
            <translation>Fichas no vistas</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Jugador</translation>
        </message>
        <message>
            <source>Pts</source>
            <translation>Pts</translation>
        </message>
        <message>
            <source>Letters</source>
            <translation>Letras</translation>
        </message>
        <message>
            <source>Aver.</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>Player's name</source>
            <translation>Nombre del jugador</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Puntos</translation>
        </message>
        <message>
            <source>Letters in player's strand</source>
            <translation>Letras del atril del jugador</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>Turn/Time</source>
            <translation>Turno/Tpo.</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Tiempo</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Turno</translation>
        </message>
        <message>
            <source>Turn/Game timing</source>
            <translation>Tiempo del turno/de la partida</translation>
        </message>
        <message>
            <source>Game timing</source>
            <translation>Tiempo de la partida</translation>
        </message>
        <message>
            <source>Total points</source>
            <translation>Total de puntos</translation>
        </message>
        <message>
            <source>Count the points</source>
            <translation>Contar los puntos</translation>
        </message>
        <message>
            <source>Count the points of the turn</source>
            <translation>Contar los puntos del turno</translation>
        </message>
        <message>
            <source>Trade letters off</source>
            <translation>Cambiar letras</translation>
        </message>
        <message>
            <source>Select the letters you want to trade off</source>
            <translation>Elegir las letras que se cambian</translation>
        </message>
        <message>
            <source>Skip your turn</source>
            <translation>Pasar el turno</translation>
        </message>
        <message>
            <source>Remaining letters</source>
            <translation>Letras restantes</translation>
        </message>
        <message>
            <source>Letters in bag</source>
            <translation>Letras en la bolsa</translation>
        </message>
        <message>
            <source>Letters on the rack</source>
            <translation>Letras al atril</translation>
        </message>
        <message>
            <source>Range used letters</source>
            <translation>Devolver al atril las letras colocadas</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>Take back the last turn (Ctrl+Z)</source>
            <translation>Deshacer el último turno (Ctrl+Z)</translation>
        </message>
        <message>
            <source>What the game tells</source>
            <translation>Lo que dice el juego</translation>
        </message>
        <message>
            <source>Games in GCG</source>
            <translation>Partidas en GCG</translation>
        </message>
        <message>
            <source>Save as GCG…</source>
            <translation>Guardar en GCG…</translation>
        </message>
        <message>
            <source>Open GCG…</source>
            <translation>Abrir un archivo GCG…</translation>
        </message>
        <message>
            <source>Continue GCG in Training…</source>
            <translation>Continuar un archivo GCG en entrenamiento…</translation>
        </message>
        <message>
            <source>Statistics…</source>
            <translation>Estadísticas…</translation>
        </message>
    </context>
    <context>
        <name>MainWindowClosing</name>
        <message>
            <source>Do you want to save ?      </source>
            <translation>¿Quiere guardar?      </translation>
        </message>
        <message>
            <source>The file ''Option.ret'' can not be written.</source>
            <translation>No se puede escribir el archivo ''Option.ret''.</translation>
        </message>
        <message>
            <source>Quit the game ?</source>
            <translation>¿Salir del juego?</translation>
        </message>
    </context>
    <context>
        <name>MoveValidation</name>
        <message>
            <source>Move your word.</source>
            <translation>Mueva su palabra.</translation>
        </message>
        <message>
            <source>Move the letters of the word so that one letter is on the central square.</source>
            <translation>Mueva las letras de la palabra para que una quede en la casilla central.</translation>
        </message>
        <message>
            <source>Warning, one of the letters of the first word of the game must be put on the central square of the board. </source>
            <translation>Atención: una de las letras de la primera palabra de la partida debe ir en la casilla central del tablero. </translation>
        </message>
        <message>
            <source> Please move the letters of the word so that one letter is on the central square.      </source>
            <translation> Mueva las letras de la palabra para que una quede en la casilla central.      </translation>
        </message>
        <message>
            <source>One of the letters of the word suggestion is not aligned.      </source>
            <translation>Una de las letras de la palabra propuesta no está alineada.      </translation>
        </message>
        <message>
            <source>ATTENTION</source>
            <translation>ATENCIÓN</translation>
        </message>
        <message>
            <source>Impossible to count the points. No valid suggestion.</source>
            <translation>No se pueden contar los puntos: ninguna propuesta válida.</translation>
        </message>
        <message>
            <source>You must make a two-letters-or-more word that can be read horizontally or vertically.</source>
            <translation>Debe formar una palabra de dos letras o más, legible en horizontal o en vertical.</translation>
        </message>
        <message>
            <source>Wrong proposition, the word suggestion is not aligned.      </source>
            <translation>Propuesta incorrecta, la palabra propuesta no está alineada.      </translation>
        </message>
    </context>
    <context>
        <name>NetworkPlay</name>
        <message>
            <source>The game is over.</source>
            <translation>La partida ha terminado.</translation>
        </message>
        <message>
            <source>It is the other player's turn.</source>
            <translation>Es el turno del otro jugador.</translation>
        </message>
        <message>
            <source>Lay at least one tile.</source>
            <translation>Coloque al menos una ficha.</translation>
        </message>
        <message>
            <source>A tile is off the board.</source>
            <translation>Una ficha está fuera del tablero.</translation>
        </message>
        <message>
            <source>A square holds a tile already.</source>
            <translation>Una casilla ya tiene una ficha.</translation>
        </message>
        <message>
            <source>Two tiles are on one square.</source>
            <translation>Dos fichas están en una misma casilla.</translation>
        </message>
        <message>
            <source>A letter is not one of the game's.</source>
            <translation>Una letra no es del juego.</translation>
        </message>
        <message>
            <source>A tile is not on your rack.</source>
            <translation>Una ficha no está en su atril.</translation>
        </message>
        <message>
            <source>The first word must cover the central square.</source>
            <translation>La primera palabra debe cubrir la casilla central.</translation>
        </message>
        <message>
            <source>The tiles are not in one line without a gap.</source>
            <translation>Las fichas no están en una sola línea sin hueco.</translation>
        </message>
        <message>
            <source>The tiles make no word of two letters or more.</source>
            <translation>Las fichas no forman ninguna palabra de dos letras o más.</translation>
        </message>
        <message>
            <source>The word does not join the tiles on the board.</source>
            <translation>La palabra no toca las fichas del tablero.</translation>
        </message>
        <message>
            <source>A word is not in the word list: the host refuses it.</source>
            <translation>Una palabra no está en la lista: el anfitrión la rechaza.</translation>
        </message>
        <message>
            <source>Name the letters to trade.</source>
            <translation>Indique las letras que cambiar.</translation>
        </message>
        <message>
            <source>Seven letters at most can be traded.</source>
            <translation>Se cambian siete letras como máximo.</translation>
        </message>
        <message>
            <source>The bag holds too few tiles for a trade.</source>
            <translation>La bolsa tiene muy pocas fichas para un cambio.</translation>
        </message>
        <message numerus="yes">
            <source>%1 played %2 for %3 points.</source>
            <translation>
                <numerusform>%1 jugó %2 por %3 punto.</numerusform>
                <numerusform>%1 jugó %2 por %3 puntos.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 traded %2 tiles.</source>
            <translation>
                <numerusform>%1 cambió %2 ficha.</numerusform>
                <numerusform>%1 cambió %2 fichas.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 passed.</source>
            <translation>%1 pasó su turno.</translation>
        </message>
        <message>
            <source>Linking to the host...</source>
            <translation>Conectando con el anfitrión...</translation>
        </message>
        <message>
            <source>Linked to the host.</source>
            <translation>Conectado con el anfitrión.</translation>
        </message>
        <message>
            <source>%1 Trying again...</source>
            <translation>%1 Nuevo intento...</translation>
        </message>
        <message>
            <source>The link to the host is closed.</source>
            <translation>La conexión con el anfitrión está cerrada.</translation>
        </message>
        <message>
            <source>Not linked to the host: nothing was sent.</source>
            <translation>Sin conexión con el anfitrión: no se envió nada.</translation>
        </message>
        <message>
            <source>%1 is at the table.</source>
            <translation>%1 está en la mesa.</translation>
        </message>
        <message>
            <source>%1 has left the table.</source>
            <translation>%1 ha dejado la mesa.</translation>
        </message>
        <message>
            <source>The host refused the message: %1</source>
            <translation>El anfitrión rechazó el mensaje: %1</translation>
        </message>
        <message>
            <source>The game is adjourned: the same invitation resumes it.</source>
            <translation>La partida está aplazada: la misma invitación la reanuda.</translation>
        </message>
        <message>
            <source>With a score of %1 to %2, %3</source>
            <translation>Con un marcador de %1 a %2, %3</translation>
        </message>
        <message>
            <source>no winner.</source>
            <translation>sin ganador.</translation>
        </message>
        <message>
            <source>%1 wins the game.</source>
            <translation>%1 gana la partida.</translation>
        </message>
    </context>
    <context>
        <name>NewGame</name>
        <message>
            <source>Do you want to save ?      </source>
            <translation>¿Quiere guardar?      </translation>
        </message>
    </context>
    <context>
        <name>Options</name>
        <message>
            <source>Dictionnary loaded.      </source>
            <translation>Diccionario cargado.      </translation>
        </message>
        <message>
            <source>English</source>
            <translation>Inglés</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francés</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Español</translation>
        </message>
        <message>
            <source>Load the %1 dictionnary ?      </source>
            <translation>¿Cargar el diccionario %1?      </translation>
        </message>
    </context>
    <context>
        <name>OptionsWindow</name>
        <message>
            <source>Color of the board</source>
            <translation>Color del tablero</translation>
        </message>
        <message>
            <source>Grey green</source>
            <translation>Gris verde</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Words checking</source>
            <translation>Comprobación de palabras</translation>
        </message>
        <message>
            <source>When a player suggests a word, the program</source>
            <translation>Cuando un jugador propone una palabra, el</translation>
        </message>
        <message>
            <source>checks automatically that it exists. If it is not</source>
            <translation>programa comprueba que exista. Si no está</translation>
        </message>
        <message>
            <source>in the dictionnary, it tells the players the</source>
            <translation>en el diccionario, avisa a los jugadores de</translation>
        </message>
        <message>
            <source>word is not valid. To cancel this control,</source>
            <translation>que la palabra no es válida. Para anular este</translation>
        </message>
        <message>
            <source>please check the  box below.</source>
            <translation>control, marque la casilla de abajo.</translation>
        </message>
        <message>
            <source>Cancel the words checking</source>
            <translation>No comprobar las palabras</translation>
        </message>
        <message>
            <source>Timing</source>
            <translation>Cronómetro</translation>
        </message>
        <message>
            <source>Timing on/off</source>
            <translation>Cronómetro sí/no</translation>
        </message>
        <message>
            <source>1st  reminder to</source>
            <translation>1.er  aviso a</translation>
        </message>
        <message>
            <source>2nd reminder to</source>
            <translation>2.º aviso a</translation>
        </message>
        <message>
            <source>Sound reminders on/off</source>
            <translation>Avisos sonoros sí/no</translation>
        </message>
        <message>
            <source>Listen</source>
            <translation>Escuchar</translation>
        </message>
        <message>
            <source>Worvane</source>
            <translation>Worvane</translation>
        </message>
        <message>
            <source>The 7 letter words have a bonus of</source>
            <translation>Prima por palabra de 7 letras:</translation>
        </message>
        <message>
            <source>Dictionnary</source>
            <translation>Diccionario</translation>
        </message>
        <message>
            <source>Dictionnary in</source>
            <translation>Diccionario</translation>
        </message>
        <message>
            <source>use: </source>
            <translation>activo: </translation>
        </message>
        <message>
            <source> Choose a dictionnary</source>
            <translation> Elegir un diccionario</translation>
        </message>
        <message>
            <source> English  62180 words</source>
            <translation> Inglés  62180 palabras</translation>
        </message>
        <message>
            <source>French 364370 words</source>
            <translation>Francés 364370 palabras</translation>
        </message>
        <message>
            <source> Spanish  13230 words</source>
            <translation> Español  13230 palabras</translation>
        </message>
        <message>
            <source>Default option</source>
            <translation>Opciones por defecto</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>mn</source>
            <translation>min</translation>
        </message>
        <message>
            <source>sec</source>
            <translation>s</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>Aspecto</translation>
        </message>
        <message>
            <source>Classic</source>
            <translation>Clásico</translation>
        </message>
        <message>
            <source>High contrast</source>
            <translation>Alto contraste</translation>
        </message>
        <message>
            <source>Marked squares</source>
            <translation>Casillas marcadas</translation>
        </message>
    </context>
    <context>
        <name>PassAndExchange</name>
        <message>
            <source>Warning : if you skip your turn, you pass      </source>
            <translation>Atención: si pasa el turno, pierde      </translation>
        </message>
        <message>
            <source>the deal and do not earn any point.</source>
            <translation>la jugada y no gana ningún punto.</translation>
        </message>
        <message>
            <source>Trade a letter off.</source>
            <translation>Cambiar letras.</translation>
        </message>
        <message>
            <source>Select the letters you want to trade off.</source>
            <translation>Elija las letras que quiere cambiar.</translation>
        </message>
        <message>
            <source>Warning : if you change one or all the letters of your strand, you pass the deal and do not earn any point.</source>
            <translation>Atención: si cambia una o todas las letras de su atril, pasa el turno y no gana ningún punto.</translation>
        </message>
        <message>
            <source>Trade a letter off</source>
            <translation>Cambiar letras</translation>
        </message>
        <message>
            <source>Wrong keyboarding :</source>
            <translation>Error al teclear:</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>The character %1 is not valid.</source>
            <translation>El carácter %1 no es válido.</translation>
        </message>
        <message>
            <source>The %1 character is not valid.</source>
            <translation>El carácter %1 no es válido.</translation>
        </message>
        <message>
            <source>the letter %1 can not be selected.       </source>
            <translation>no se puede elegir la letra %1.       </translation>
        </message>
    </context>
    <context>
        <name>Placement</name>
        <message>
            <source>Wrong letter-typing. Please try again.</source>
            <translation>Letra incorrecta. Vuelva a intentarlo.</translation>
        </message>
        <message>
            <source>What letters do you want to give</source>
            <translation>¿Qué letra quiere dar</translation>
        </message>
        <message>
            <source>to the blank counter ?</source>
            <translation>al comodín?</translation>
        </message>
        <message>
            <source>Once your word is placed on the board, click on ''Count the points''</source>
            <translation>Cuando su palabra esté en el tablero, pulse ''Contar los puntos''</translation>
        </message>
        <message>
            <source>No remaining letters.  </source>
            <translation>No quedan letras.  </translation>
        </message>
        <message numerus="yes">
            <source> Outdone letters: </source>
            <translation>
                <numerusform> letra restante: </numerusform>
                <numerusform> letras restantes: </numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>PlayComparison</name>
        <message>
            <source>No play of the word list was possible.</source>
            <translation>Ninguna jugada de la lista de palabras era posible.</translation>
        </message>
        <message numerus="yes">
            <source>The best: %1 points, %2.</source>
            <translation>
                <numerusform>La mejor: %1 punto, %2.</numerusform>
                <numerusform>La mejor: %1 puntos, %2.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Your play: %1 points.</source>
            <translation>
                <numerusform>Su jugada: %1 punto.</numerusform>
                <numerusform>Su jugada: %1 puntos.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>PlayFolder</name>
        <message>
            <source>Vorbix plays in the folder %1: %2.</source>
            <translation>Vorbix juega en la carpeta %1: %2.</translation>
        </message>
        <message>
            <source> The word lists are read from %1.</source>
            <translation> Las listas de palabras se leen de %1.</translation>
        </message>
        <message>
            <source>A newer %1 came with the game: %2. Yours, in %3, differs from the one delivered before, so it is kept.</source>
            <translation>El juego trae una versión más reciente de %1: %2. La suya, en %3, difiere de la entregada antes, así que se conserva.</translation>
        </message>
        <message>
            <source>no home folder is set (HOME)</source>
            <translation>no hay ninguna carpeta personal definida (HOME)</translation>
        </message>
        <message>
            <source>the data folder %1 can not be made (%2)</source>
            <translation>no se puede crear la carpeta de datos %1 (%2)</translation>
        </message>
        <message>
            <source>The file ''Option.ret'' can not be written.</source>
            <translation>No se puede escribir el archivo ''Option.ret''.</translation>
        </message>
    </context>
    <context>
        <name>ReviewFile</name>
        <message>
            <source>no turn before it was kept for this file</source>
            <translation>no se guardó ningún turno anterior para este archivo</translation>
        </message>
        <message>
            <source>the turns kept for this file are damaged</source>
            <translation>los turnos guardados para este archivo están dañados</translation>
        </message>
        <message>
            <source>%1 is not a file of reviews</source>
            <translation>%1 no es un archivo de repasos</translation>
        </message>
        <message>
            <source>%1 cannot be read: %2</source>
            <translation>no se puede leer %1: %2</translation>
        </message>
        <message>
            <source>%1 holds more than %2 bytes</source>
            <translation>%1 contiene más de %2 bytes</translation>
        </message>
    </context>
    <context>
        <name>ReviewWindow</name>
        <message>
            <source>Analyse games...</source>
            <translation>Analizar partidas...</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Repaso</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Turno</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Jugador</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jugada</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Puntos</translation>
        </message>
        <message>
            <source>Best by points</source>
            <translation>Mejor en puntos</translation>
        </message>
        <message>
            <source>Best by value</source>
            <translation>Mejor en valor</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Diferencia</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>%1, not in the list</source>
            <translation>%1, no está en el diccionario</translation>
        </message>
    </context>
    <context>
        <name>SavedGameFile</name>
        <message>
            <source>line %1 cannot be read</source>
            <translation>no se puede leer la línea %1</translation>
        </message>
        <message>
            <source>the file ends at line %1, before its history</source>
            <translation>el archivo termina en la línea %1, antes de su historial</translation>
        </message>
        <message>
            <source>a value of lines 207 to 226 cannot be read</source>
            <translation>no se puede leer un valor de las líneas 207 a 226</translation>
        </message>
        <message>
            <source>line 227 is not the separator</source>
            <translation>la línea 227 no es el separador</translation>
        </message>
    </context>
    <context>
        <name>SavedGames</name>
        <message>
            <source> - Game</source>
            <translation> - Partida</translation>
        </message>
        <message>
            <source>Game  </source>
            <translation>Partida  </translation>
        </message>
        <message>
            <source>Registered the</source>
            <translation>Guardada el</translation>
        </message>
        <message>
            <source>  at  </source>
            <translation>  a las  </translation>
        </message>
        <message>
            <source>Worvane game, classic mode for one player.      </source>
            <translation>Partida de worvane, modo clásico para un jugador.      </translation>
        </message>
        <message>
            <source>Worvane game, classic mode for two players.      </source>
            <translation>Partida de worvane, modo clásico para dos jugadores.      </translation>
        </message>
        <message>
            <source>Worvane game, duplicate mode for two players.</source>
            <translation>Partida de worvane, modo duplicado para dos jugadores.</translation>
        </message>
        <message>
            <source> cannot be written: later runs will open the game saved as one of two players</source>
            <translation> no se puede escribir: las próximas veces la partida guardada se abrirá como una de dos jugadores</translation>
        </message>
        <message>
            <source>Save as ...</source>
            <translation>Guardar como ...</translation>
        </message>
        <message>
            <source>Do you want to save ?</source>
            <translation>¿Quiere guardar?</translation>
        </message>
        <message>
            <source>Open saved game ...</source>
            <translation>Abrir partida guardada ...</translation>
        </message>
        <message>
            <source>Delete game...</source>
            <translation>Borrar partida...</translation>
        </message>
        <message>
            <source>Delete ''</source>
            <translation>¿Borrar ''</translation>
        </message>
        <message>
            <source>Load...</source>
            <translation>Cargar...</translation>
        </message>
        <message>
            <source>%1 play.</source>
            <translation>Juega %1.</translation>
        </message>
        <message>
            <source>Saved on the  %1  at  %2.</source>
            <translation>Guardada el  %1  a las  %2.</translation>
        </message>
        <message>
            <source>Part begun by %1.</source>
            <translation>Partida empezada por %1.</translation>
        </message>
        <message>
            <source>Part begun by %1 and %2.</source>
            <translation>Partida empezada por %1 y %2.</translation>
        </message>
        <message>
            <source>%1's turn.</source>
            <translation>Turno de %1.</translation>
        </message>
        <message>
            <source> cannot be written: later runs will open the game saved as one never helped</source>
            <translation> no se puede escribir: las próximas veces la partida guardada se abrirá como una partida jugada sin ayuda</translation>
        </message>
    </context>
    <context>
        <name>ScorelessEnd</name>
        <message>
            <source>End of the game.</source>
            <translation>Fin de la partida.</translation>
        </message>
    </context>
    <context>
        <name>ScoresWindow</name>
        <message>
            <source>Show the scores</source>
            <translation>Mejores puntuaciones</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Hora</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Jugador</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Puntos</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>Durat.</source>
            <translation>Durac.</translation>
        </message>
        <message>
            <source>Type of game</source>
            <translation>Tipo de partida</translation>
        </message>
        <message>
            <source>Training mode</source>
            <translation>Entrenamiento</translation>
        </message>
        <message>
            <source>Classic mode</source>
            <translation>Clásico</translation>
        </message>
        <message>
            <source>Duplicate mode</source>
            <translation>Duplicado</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Ordenador</translation>
        </message>
    </context>
    <context>
        <name>SecureLink</name>
        <message>
            <source>The host's certificate is not the one of the invitation.</source>
            <translation>El certificado del anfitrión no es el de la invitación.</translation>
        </message>
        <message>
            <source>The host's certificate could not be trusted: %1</source>
            <translation>El certificado del anfitrión no es de confianza: %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsReading</name>
        <message>
            <source>The files ''Option.ret'' can not be loaded.</source>
            <translation>No se puede cargar el archivo ''Option.ret''.</translation>
        </message>
    </context>
    <context>
        <name>SingleCopy</name>
        <message>
            <source>There is a folder at %1, where the game's lock should be.</source>
            <translation>Hay una carpeta en %1, donde debería estar el bloqueo del juego.</translation>
        </message>
        <message>
            <source>The file %1 is not a lock of the game.</source>
            <translation>El archivo %1 no es un bloqueo del juego.</translation>
        </message>
        <message>
            <source>The lock %1 cannot be made: its folder may not be written.</source>
            <translation>No se puede crear el bloqueo %1: no se permite escribir en su carpeta.</translation>
        </message>
        <message>
            <source>The lock %1 cannot be made.</source>
            <translation>No se puede crear el bloqueo %1.</translation>
        </message>
        <message>
            <source>There is a folder at %1, where the game's socket should be.</source>
            <translation>Hay una carpeta en %1, donde debería estar el socket del juego.</translation>
        </message>
        <message>
            <source>There is a file at %1, where the game's socket should be.</source>
            <translation>Hay un archivo en %1, donde debería estar el socket del juego.</translation>
        </message>
        <message>
            <source>The socket %1 cannot be opened: %2</source>
            <translation>No se puede abrir el socket %1: %2</translation>
        </message>
        <message>
            <source>Vorbix cannot tell whether another copy of it is running; the game starts all the same.</source>
            <translation>Vorbix no puede saber si ya hay otra copia abierta; el juego se inicia de todos modos.</translation>
        </message>
        <message>
            <source>A later start of Vorbix cannot bring this window to the front.</source>
            <translation>Un inicio posterior de Vorbix no podrá traer esta ventana al frente.</translation>
        </message>
    </context>
    <context>
        <name>SplashWindow</name>
        <message>
            <source>Loading...</source>
            <translation>Cargando...</translation>
        </message>
        <message>
            <source>Version </source>
            <translation>Versión </translation>
        </message>
    </context>
    <context>
        <name>SpokenNames</name>
        <message>
            <source>triple word</source>
            <translation>palabra triple</translation>
        </message>
        <message>
            <source>double word</source>
            <translation>palabra doble</translation>
        </message>
        <message>
            <source>triple letter</source>
            <translation>letra triple</translation>
        </message>
        <message>
            <source>double letter</source>
            <translation>letra doble</translation>
        </message>
        <message>
            <source>1 point</source>
            <translation>1 punto</translation>
        </message>
        <message>
            <source>%1 points</source>
            <translation>%1 puntos</translation>
        </message>
        <message>
            <source>%1 played %2 at %3 across, %4.</source>
            <translation>%1 jugó %2 en %3 horizontal, %4.</translation>
        </message>
        <message>
            <source>%1 played %2 at %3 down, %4.</source>
            <translation>%1 jugó %2 en %3 vertical, %4.</translation>
        </message>
    </context>
    <context>
        <name>StartDialog</name>
        <message>
            <source>Please  select  a  type  of  game</source>
            <translation>Elija  un  tipo  de  partida</translation>
        </message>
        <message>
            <source>Training</source>
            <translation>Entrenamiento</translation>
        </message>
        <message>
            <source>Classical</source>
            <translation>Clásico</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplicado</translation>
        </message>
        <message>
            <source>: solo game</source>
            <translation>: partida en solitario</translation>
        </message>
        <message>
            <source>Classic: two players</source>
            <translation>Clásico: dos jugadores</translation>
        </message>
        <message>
            <source>Duplicate: all players have the same letters</source>
            <translation>Duplicado: todos los jugadores tienen las mismas letras</translation>
        </message>
        <message>
            <source>Worvane is a game that consists in forming words that are</source>
            <translation>El worvane es un juego que consiste en formar palabras que se</translation>
        </message>
        <message>
            <source>intersected on a grid with letters that have different values.avec des lettres de valeurs différentes.</source>
            <translation>cruzan en un tablero, con letras de valores diferentes.</translation>
        </message>
        <message>
            <source>Training, one player</source>
            <translation>Entrenamiento, un jugador</translation>
        </message>
        <message>
            <source>Classical, two players</source>
            <translation>Clásico, dos jugadores</translation>
        </message>
        <message>
            <source>Duplicate, two players</source>
            <translation>Duplicado, dos jugadores</translation>
        </message>
        <message>
            <source>More information</source>
            <translation>Más información</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Exit game</source>
            <translation>Salir del juego</translation>
        </message>
        <message>
            <source>First player's name</source>
            <translation>Nombre del primer jugador</translation>
        </message>
        <message>
            <source>What is your name ?</source>
            <translation>¿Cómo se llama?</translation>
        </message>
        <message>
            <source>Second player's name</source>
            <translation>Nombre del segundo jugador</translation>
        </message>
        <message>
            <source>Play . . .</source>
            <translation>Jugar . . .</translation>
        </message>
        <message>
            <source>Play against the computer</source>
            <translation>Jugar contra el ordenador</translation>
        </message>
        <message>
            <source>You have tree modes of play :  </source>
            <translation>Hay tres modos de juego:  </translation>
        </message>
        <message>
            <source>TRAINING</source>
            <translation>ENTRENAMIENTO</translation>
        </message>
        <message>
            <source>: one player plays all turns trying to get the     </source>
            <translation>: un jugador juega todos los turnos buscando la     </translation>
        </message>
        <message>
            <source> highest scoring game.</source>
            <translation> partida con la mayor puntuación.</translation>
        </message>
        <message>
            <source>CLASSIC </source>
            <translation>CLÁSICO </translation>
        </message>
        <message>
            <source>: traditional game of crosswords. Players have</source>
            <translation>: juego tradicional de palabras cruzadas. Los jugadores</translation>
        </message>
        <message>
            <source>different letters and play at their turn.</source>
            <translation>tienen letras distintas y juegan por turnos.</translation>
        </message>
        <message>
            <source>DUPLICATE: all players have the same letters on board</source>
            <translation>DUPLICADO: todos los jugadores tienen las mismas letras</translation>
        </message>
        <message>
            <source>and submit their words each turn. The highest scoring</source>
            <translation>y proponen su palabra en cada turno. La palabra propuesta</translation>
        </message>
        <message>
            <source>submitted word is the one that will be played on the board.      </source>
            <translation>que más puntos vale es la que se coloca en el tablero.      </translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Información</translation>
        </message>
    </context>
    <context>
        <name>Startup</name>
        <message>
            <source>You are already using the software.</source>
            <translation>El programa ya está abierto.</translation>
        </message>
    </context>
    <context>
        <name>Statistics</name>
        <message>
            <source>Against the computer, %1</source>
            <translation>Contra el ordenador, %1</translation>
        </message>
        <message>
            <source>All games</source>
            <translation>Todas las partidas</translation>
        </message>
        <message>
            <source>Average score</source>
            <translation>Puntuación media</translation>
        </message>
        <message>
            <source>Best plays found</source>
            <translation>Mejores jugadas encontradas</translation>
        </message>
        <message>
            <source>Best score</source>
            <translation>Mejor puntuación</translation>
        </message>
        <message>
            <source>Classic, two players</source>
            <translation>Clásico, dos jugadores</translation>
        </message>
        <message>
            <source>Drawn</source>
            <translation>Empatadas</translation>
        </message>
        <message>
            <source>Every finished game recorded in the statistics will be forgotten. Reset statistics?</source>
            <translation>Se olvidarán todas las partidas terminadas registradas en las estadísticas. ¿Reiniciar las estadísticas?</translation>
        </message>
        <message>
            <source>Games</source>
            <translation>Partidas</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>Perdidas</translation>
        </message>
        <message>
            <source>Played</source>
            <translation>Jugadas</translation>
        </message>
        <message>
            <source>Points per turn</source>
            <translation>Puntos por turno</translation>
        </message>
        <message>
            <source>Reset statistics</source>
            <translation>Reiniciar las estadísticas</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Estadísticas</translation>
        </message>
        <message>
            <source>The game cannot be added to the statistics file %1: %2.</source>
            <translation>No se puede añadir la partida al archivo de estadísticas %1: %2.</translation>
        </message>
        <message>
            <source>The statistics file %1 cannot be used: %2.</source>
            <translation>No se puede usar el archivo de estadísticas %1: %2.</translation>
        </message>
        <message>
            <source>The statistics file %1 is damaged (%2). It was kept as %3, and the statistics start anew.</source>
            <translation>El archivo de estadísticas %1 está dañado (%2). Se ha guardado como %3, y las estadísticas empiezan de nuevo.</translation>
        </message>
        <message>
            <source>Won</source>
            <translation>Ganadas</translation>
        </message>
        <message>
            <source>Worvanes</source>
            <translation>Worvanes</translation>
        </message>
    </context>
    <context>
        <name>StatisticsWindow</name>
        <message>
            <source>Best plays found (%)</source>
            <translation>Mejores jugadas encontradas (%)</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Partida</translation>
        </message>
        <message>
            <source>Game after game</source>
            <translation>Partida tras partida</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Puntos</translation>
        </message>
        <message>
            <source>Reset statistics</source>
            <translation>Reiniciar las estadísticas</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Puntuación</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Estadísticas</translation>
        </message>
    </context>
    <context>
        <name>TakeBack</name>
        <message>
            <source>Turn %1 is taken back.</source>
            <translation>Se ha deshecho el turno %1.</translation>
        </message>
    </context>
    <context>
        <name>TileFaces</name>
        <message>
            <source>TW</source>
            <translation>PT</translation>
        </message>
        <message>
            <source>DW</source>
            <translation>PD</translation>
        </message>
        <message>
            <source>TL</source>
            <translation>LT</translation>
        </message>
        <message>
            <source>DL</source>
            <translation>LD</translation>
        </message>
    </context>
    <context>
        <name>TilePositions</name>
        <message>
            <source>tile %1 (lines %2 and %3)</source>
            <translation>ficha %1 (líneas %2 y %3)</translation>
        </message>
        <message>
            <source>the position of %1 is no place of the game</source>
            <translation>la posición de la %1 no es ningún lugar del juego</translation>
        </message>
        <message>
            <source>%1 lies where another tile lies</source>
            <translation>%1 está donde ya hay otra ficha</translation>
        </message>
    </context>
    <context>
        <name>TurnCommit</name>
        <message>
            <source>Who earn the points ?</source>
            <translation>¿Quién gana los puntos?</translation>
        </message>
        <message>
            <source>The computer's play holds words missing from the word list: </source>
            <translation>La jugada del ordenador contiene palabras que faltan en la lista de palabras: </translation>
        </message>
        <message numerus="yes">
            <source>Invalid word !</source>
            <translation>
                <numerusform>¡Palabra no válida!</numerusform>
                <numerusform>¡Palabras no válidas!</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>is not in the dictionnary.        </source>
            <translation>
                <numerusform>no está en el diccionario.        </numerusform>
                <numerusform>no están en el diccionario.        </numerusform>
            </translation>
        </message>
        <message>
            <source>This word makes you earn     </source>
            <translation>Esta palabra le hace ganar     </translation>
        </message>
        <message numerus="yes">
            <source>points.</source>
            <translation>
                <numerusform>punto.</numerusform>
                <numerusform>puntos.</numerusform>
            </translation>
        </message>
        <message>
            <source>  Do you confirm ?</source>
            <translation>  ¿Lo confirma?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>SÍ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message numerus="yes">
            <source>%1 earns %2 points.</source>
            <translation>
                <numerusform>%1 gana %2 punto.</numerusform>
                <numerusform>%1 gana %2 puntos.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 play.</source>
            <translation>Juega %1.</translation>
        </message>
    </context>
    <context>
        <name>TurnRecord</name>
        <message>
            <source> : skip the turn.</source>
            <translation>: pasa el turno.</translation>
        </message>
        <message>
            <source> : trade letters off.</source>
            <translation>: cambia letras.</translation>
        </message>
        <message>
            <source> trade letters off.</source>
            <translation> cambio de letras.</translation>
        </message>
        <message>
            <source> : word challenged, turn lost.</source>
            <translation>: palabra impugnada, pierde el turno.</translation>
        </message>
    </context>
    <context>
        <name>TypedPlay</name>
        <message>
            <source>Click on a square, or press an arrow key, to type a word there.</source>
            <translation>Pulse en una casilla, o una tecla de flecha, para escribir ahí una palabra.</translation>
        </message>
        <message>
            <source>No empty square is left in that direction.</source>
            <translation>No queda ninguna casilla vacía en esa dirección.</translation>
        </message>
        <message>
            <source>There is no %1 on your rack.</source>
            <translation>No hay ninguna %1 en su atril.</translation>
        </message>
    </context>
    <context>
        <name>UnseenTilesWindow</name>
        <message>
            <source>Unseen tiles</source>
            <translation>Fichas no vistas</translation>
        </message>
        <message>
            <source>Vowels %1, consonants %2, bag %3</source>
            <translation>Vocales %1, consonantes %2, bolsa %3</translation>
        </message>
        <message>
            <source>none</source>
            <translation>ninguna</translation>
        </message>
    </context>
    <context>
        <name>WordChallenge</name>
        <message>
            <source>The computer challenges your play:</source>
            <translation>El ordenador impugna su jugada:</translation>
        </message>
        <message numerus="yes">
            <source>is not in the list, so your turn is lost.</source>
            <translation>
                <numerusform>no está en la lista: pierde su turno.</numerusform>
                <numerusform>no están en la lista: pierde su turno.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>WordFinderSearch</name>
        <message>
            <source>You must give a letter value to the blank counter.</source>
            <translation>Debe dar una letra al comodín.</translation>
        </message>
        <message>
            <source>The '' </source>
            <translation>El valor '' </translation>
        </message>
        <message>
            <source> '' value is not valid.</source>
            <translation> '' no es válido.</translation>
        </message>
        <message>
            <source>What letters do you want to give to the blank counter ?</source>
            <translation>¿Qué letras quiere dar al comodín?</translation>
        </message>
        <message>
            <source>The dictionary can not be loaded.</source>
            <translation>No se puede cargar el diccionario.</translation>
        </message>
        <message>
            <source>Researching is only possible for nine-letter or shorter words.</source>
            <translation>Solo se pueden buscar palabras de nueve letras como máximo.</translation>
        </message>
    </context>
    <context>
        <name>WordFinderWindow</name>
        <message>
            <source>All the words</source>
            <translation>Todas las palabras</translation>
        </message>
        <message>
            <source>Look for</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Use this utilitary to look for the words that can be made with the letters of another word (two to nine letters).</source>
            <translation>Esta utilidad busca las palabras que se pueden formar con las letras de otra palabra (de dos a nueve letras).</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Información</translation>
        </message>
    </context>
    <context>
        <name>WordListLoading</name>
        <message>
            <source>Erreur n° %1 - </source>
            <translation>Error n.º %1 - </translation>
        </message>
        <message>
            <source>The dictionary can not be loaded. </source>
            <translation>No se puede cargar el diccionario. </translation>
        </message>
    </context>
    <context>
        <name>WordScoring</name>
        <message>
            <source>You just made a worvane. Congratulations !</source>
            <translation>Acaba de hacer un worvane. ¡Enhorabuena!</translation>
        </message>
    </context>
</TS>
