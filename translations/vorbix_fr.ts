<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>AboutWindow</name>
        <message>
            <source>English translation</source>
            <translation>Traduction anglaise</translation>
        </message>
        <message>
            <source>Test software</source>
            <translation>Tests du logiciel</translation>
        </message>
        <message>
            <source>Programming</source>
            <translation>Programmation</translation>
        </message>
        <message>
            <source>Worvane software for one or two players.</source>
            <translation>Logiciel de worvane pour un ou deux joueurs.</translation>
        </message>
        <message>
            <source>Training mode  -  Duplicate mode</source>
            <translation>Mode entraînement  -  Mode duplicate</translation>
        </message>
        <message>
            <source>Word-research  -  Utility program</source>
            <translation>Recherche de mots  -  Utilitaire</translation>
        </message>
        <message>
            <source>English, french, spanish dictionnary</source>
            <translation>Dictionnaires anglais, français, espagnol</translation>
        </message>
        <message>
            <source>Version </source>
            <translation>Version </translation>
        </message>
        <message>
            <source>Free software under the GNU GPL, version 3 or later</source>
            <translation>Logiciel libre sous licence GNU GPL, version 3 ou ultérieure</translation>
        </message>
        <message>
            <source>The licences of the program and of its word lists</source>
            <translation>Les licences du programme et de ses listes de mots</translation>
        </message>
    </context>
    <context>
        <name>AnalysisWindow</name>
        <message>
            <source>Analysis of games</source>
            <translation>Analyse des parties</translation>
        </message>
        <message>
            <source>Analysing the games...</source>
            <translation>Analyse des parties en cours...</translation>
        </message>
        <message>
            <source>Save as CSV...</source>
            <translation>Enregistrer en CSV...</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
    </context>
    <context>
        <name>BestPlays</name>
        <message>
            <source>The game is over.</source>
            <translation>La partie est finie.</translation>
        </message>
        <message>
            <source>The computer is playing.</source>
            <translation>L'ordinateur joue.</translation>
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
            <translation>Impossible de chercher les meilleurs coups : aucun dictionnaire n'est chargé.</translation>
        </message>
        <message>
            <source>The plays cannot be valued: </source>
            <translation>Impossible d'évaluer les coups : </translation>
        </message>
    </context>
    <context>
        <name>BestPlaysPanel</name>
        <message>
            <source>Looking for the plays, one moment please...</source>
            <translation>Recherche des coups, un instant s'il vous plaît...</translation>
        </message>
        <message>
            <source>No play is possible with these tiles.</source>
            <translation>Aucun coup n'est possible avec ces jetons.</translation>
        </message>
        <message numerus="yes">
            <source>The best play scores %1 points.</source>
            <translation>
                <numerusform>Le meilleur coup rapporte %1 point.</numerusform>
                <numerusform>Le meilleur coup rapporte %1 points.</numerusform>
            </translation>
        </message>
        <message>
            <source>A play using all seven tiles exists.</source>
            <translation>Un coup avec les sept jetons existe.</translation>
        </message>
        <message>
            <source>No play uses all seven tiles.</source>
            <translation>Aucun coup n'utilise les sept jetons.</translation>
        </message>
    </context>
    <context>
        <name>BestPlaysWindow</name>
        <message>
            <source>Best plays</source>
            <translation>Meilleurs coups</translation>
        </message>
        <message>
            <source>Show the plays</source>
            <translation>Montrer les coups</translation>
        </message>
        <message>
            <source>Lay it</source>
            <translation>Le poser</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>Word</source>
            <translation>Mot</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Leave</source>
            <translation>Reliquat</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
        <message>
            <source>Sort by value</source>
            <translation>Trier par valeur</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Analyse</translation>
        </message>
    </context>
    <context>
        <name>BoardSpeech</name>
        <message>
            <source>Board</source>
            <translation>Grille</translation>
        </message>
        <message>
            <source>Board and racks</source>
            <translation>Grille et chevalets</translation>
        </message>
        <message>
            <source>blank</source>
            <translation>joker</translation>
        </message>
        <message>
            <source>blank standing for %1</source>
            <translation>joker valant %1</translation>
        </message>
        <message>
            <source>empty</source>
            <translation>vide</translation>
        </message>
        <message>
            <source>laid this turn</source>
            <translation>posé à ce tour</translation>
        </message>
        <message>
            <source>Rack %1 of %2:</source>
            <translation>Chevalet %1 sur %2 :</translation>
        </message>
        <message>
            <source>hidden tile</source>
            <translation>jeton caché</translation>
        </message>
        <message>
            <source>Rack</source>
            <translation>Chevalet</translation>
        </message>
        <message>
            <source>Rack of %1</source>
            <translation>Chevalet de %1</translation>
        </message>
    </context>
    <context>
        <name>ComputerLevel</name>
        <message>
            <source>Beginner</source>
            <translation>Débutant</translation>
        </message>
        <message>
            <source>Club</source>
            <translation>Club</translation>
        </message>
        <message>
            <source>Expert</source>
            <translation>Expert</translation>
        </message>
        <message>
            <source>Champion</source>
            <translation>Champion</translation>
        </message>
    </context>
    <context>
        <name>ComputerTurn</name>
        <message>
            <source> made a worvane: </source>
            <translation> a fait un worvane : </translation>
        </message>
    </context>
    <context>
        <name>DiagnosticsPanel</name>
        <message>
            <source>Compteur</source>
            <translation>Compteur</translation>
        </message>
        <message>
            <source>COMPTEUR</source>
            <translation>COMPTEUR</translation>
        </message>
        <message>
            <source>Calcul des points (Lp)</source>
            <translation>Calcul des points (Lp)</translation>
        </message>
        <message>
            <source>Valeur de la lettre  (Lv)</source>
            <translation>Valeur de la lettre  (Lv)</translation>
        </message>
        <message>
            <source>Controle</source>
            <translation>Contrôle</translation>
        </message>
        <message>
            <source>Toutes lettres</source>
            <translation>Toutes lettres</translation>
        </message>
        <message>
            <source>Placer reste</source>
            <translation>Placer reste</translation>
        </message>
        <message>
            <source>Repartir jeton</source>
            <translation>Répartir jeton</translation>
        </message>
        <message>
            <source>Jetons visibles</source>
            <translation>Jetons visibles</translation>
        </message>
        <message>
            <source>Fenetre=2</source>
            <translation>Fenêtre=2</translation>
        </message>
        <message>
            <source>Fenetre=1</source>
            <translation>Fenêtre=1</translation>
        </message>
        <message>
            <source>Partie en txt</source>
            <translation>Partie en txt</translation>
        </message>
        <message>
            <source>Lettres ds booites</source>
            <translation>Lettres ds boîtes</translation>
        </message>
        <message>
            <source>Couleurs cases</source>
            <translation>Couleurs cases</translation>
        </message>
        <message>
            <source>Controle des mots chargés</source>
            <translation>Contrôle des mots chargés</translation>
        </message>
    </context>
    <context>
        <name>DictionaryAnswer</name>
        <message>
            <source>is valid</source>
            <translation>est valable</translation>
        </message>
        <message>
            <source>is not valid</source>
            <translation>n'est pas valable</translation>
        </message>
        <message>
            <source>The word</source>
            <translation>Le mot</translation>
        </message>
    </context>
    <context>
        <name>DictionaryLookup</name>
        <message>
            <source>No research is possible. No dictionary has been loaded.</source>
            <translation>Aucune recherche n'est possible : aucun dictionnaire n'est chargé.</translation>
        </message>
    </context>
    <context>
        <name>DictionaryWindow</name>
        <message>
            <source>Dictionary</source>
            <translation>Dictionnaire</translation>
        </message>
        <message>
            <source>The word</source>
            <translation>Le mot</translation>
        </message>
        <message>
            <source>exist</source>
            <translation>existe</translation>
        </message>
        <message>
            <source>Look for</source>
            <translation>Chercher</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
    </context>
    <context>
        <name>EndGame</name>
        <message>
            <source>End of the game.</source>
            <translation>Fin de la partie.</translation>
        </message>
        <message>
            <source>Do you want to add this score to the high scores ?      </source>
            <translation>Voulez-vous ajouter ce score aux meilleurs scores ?      </translation>
        </message>
        <message>
            <source>Do you want to add this score      </source>
            <translation>Voulez-vous ajouter ce score      </translation>
        </message>
        <message>
            <source>          to the high scores ?</source>
            <translation>          aux meilleurs scores ?</translation>
        </message>
        <message>
            <source>Six turns in a row without points: each player's letters are taken off his score.</source>
            <translation>Six tours de suite sans points : les lettres de chaque joueur sont retirées de son score.</translation>
        </message>
        <message>
            <source>no winner.</source>
            <translation>pas de gagnant.</translation>
        </message>
        <message numerus="yes">
            <source>The game is finished with a score of %1 points.</source>
            <translation>
                <numerusform>La partie est finie avec un score de %1 point.</numerusform>
                <numerusform>La partie est finie avec un score de %1 points.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 adds points to his score %2 value of the letters in the strand of%3. %3 substracts this total from his own score.</source>
            <translation>
                <numerusform>%1 ajoute à son score %2 point, valeur des lettres restées sur le chevalet de %3. %3 retire ce total de son propre score.</numerusform>
                <numerusform>%1 ajoute à son score %2 points, valeur des lettres restées sur le chevalet de %3. %3 retire ce total de son propre score.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 wins the game.</source>
            <translation>%1 gagne la partie.</translation>
        </message>
        <message>
            <source>With a score of %1 to %2, %3</source>
            <translation>Avec un score de %1 à %2, %3</translation>
        </message>
        <message>
            <source>%1 wins this game that ended with a score of %2 to %3.</source>
            <translation>%1 gagne cette partie terminée sur le score de %2 à %3.</translation>
        </message>
    </context>
    <context>
        <name>ErrorCode</name>
        <message>
            <source>Internal error</source>
            <translation>Erreur interne</translation>
        </message>
        <message>
            <source>Subscript out of range</source>
            <translation>Indice hors limites</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>Type incompatible</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Fichier introuvable</translation>
        </message>
        <message>
            <source>Device I/O error</source>
            <translation>Erreur d'entrée/sortie du périphérique</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>Lecture au-delà de la fin du fichier</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Permission refusée</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>Erreur d'accès au chemin ou au fichier</translation>
        </message>
    </context>
    <context>
        <name>ErrorReport</name>
        <message>
            <source>Error n° </source>
            <translation>Erreur n° </translation>
        </message>
        <message>
            <source>Internal: </source>
            <translation>Interne : </translation>
        </message>
        <message>
            <source>Error:</source>
            <translation>Erreur :</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1 : %2</translation>
        </message>
    </context>
    <context>
        <name>ErrorWindow</name>
        <message>
            <source> ERROR</source>
            <translation> ERREUR</translation>
        </message>
        <message>
            <source>Error program</source>
            <translation>Erreur du programme</translation>
        </message>
        <message>
            <source>An error happened in the program. If this</source>
            <translation>Une erreur s'est produite dans le programme.</translation>
        </message>
        <message>
            <source>happenes too frequently, and in order to</source>
            <translation>Si cela arrive trop souvent, aidez-nous à</translation>
        </message>
        <message>
            <source>improve the software, please let us know.</source>
            <translation>améliorer le logiciel en nous prévenant.</translation>
        </message>
        <message>
            <source>Copy the error message to the clipboard</source>
            <translation>Copier le message d'erreur dans le presse-papiers</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>The dictionary can not be loaded.</source>
            <translation>Le dictionnaire ne peut pas être chargé.</translation>
        </message>
        <message>
            <source>Cannot open file Lexfil.ret</source>
            <translation>Impossible d'ouvrir le fichier Lexfil.ret</translation>
        </message>
        <message>
            <source>Download file (advisable)</source>
            <translation>Télécharger le fichier (conseillé)</translation>
        </message>
        <message>
            <source>Carry on</source>
            <translation>Continuer</translation>
        </message>
    </context>
    <context>
        <name>FillRacks</name>
        <message>
            <source>End of the game.</source>
            <translation>Fin de la partie.</translation>
        </message>
    </context>
    <context>
        <name>GameAnalysis</name>
        <message>
            <source>Analyse games...</source>
            <translation>Analyser des parties...</translation>
        </message>
        <message>
            <source>Save as CSV...</source>
            <translation>Enregistrer en CSV...</translation>
        </message>
        <message>
            <source>%1: the file cannot be read</source>
            <translation>%1 : le fichier ne peut pas être lu</translation>
        </message>
        <message>
            <source>Best plays found</source>
            <translation>Meilleurs coups trouvés</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Partie</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Joueur</translation>
        </message>
        <message>
            <source>Points lost</source>
            <translation>Points perdus</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Turns</source>
            <translation>Tours</translation>
        </message>
        <message>
            <source>Value lost</source>
            <translation>Valeur perdue</translation>
        </message>
        <message>
            <source>Worst turns</source>
            <translation>Pires tours</translation>
        </message>
        <message>
            <source>Worvanes missed</source>
            <translation>Worvanes manqués</translation>
        </message>
        <message>
            <source>Worvanes played</source>
            <translation>Worvanes joués</translation>
        </message>
    </context>
    <context>
        <name>GameClock</name>
        <message>
            <source>TEMPS &gt;  </source>
            <translation>TEMPS &gt;  </translation>
        </message>
        <message>
            <source>Timing, 1st  reminder: </source>
            <translation>Chronomètre, 1er  rappel : </translation>
        </message>
        <message>
            <source>Timing, 2nd  reminder: </source>
            <translation>Chronomètre, 2e  rappel : </translation>
        </message>
    </context>
    <context>
        <name>GameLink</name>
        <message>
            <source>The host does not know this invitation.</source>
            <translation>L'hôte ne connaît pas cette invitation.</translation>
        </message>
        <message>
            <source>The host does not know this seat.</source>
            <translation>L'hôte ne connaît pas cette place.</translation>
        </message>
        <message>
            <source>The host does not hold this game.</source>
            <translation>L'hôte n'a pas cette partie.</translation>
        </message>
        <message>
            <source>Both seats of this game are taken.</source>
            <translation>Les deux places de cette partie sont prises.</translation>
        </message>
        <message>
            <source>The other player has this name: choose another one.</source>
            <translation>L'autre joueur porte ce nom : choisissez-en un autre.</translation>
        </message>
        <message>
            <source>The host closed the link.</source>
            <translation>L'hôte a fermé la liaison.</translation>
        </message>
        <message>
            <source>The link to the host was lost: %1</source>
            <translation>La liaison avec l'hôte est perdue : %1</translation>
        </message>
        <message>
            <source>The host stopped answering.</source>
            <translation>L'hôte ne répond plus.</translation>
        </message>
        <message>
            <source>A message from the host was left aside: %1</source>
            <translation>Un message de l'hôte a été laissé de côté : %1</translation>
        </message>
        <message>
            <source>The host adjourned the game.</source>
            <translation>L'hôte a ajourné la partie.</translation>
        </message>
        <message>
            <source>The link was cut.</source>
            <translation>La liaison a été coupée.</translation>
        </message>
    </context>
    <context>
        <name>GameMode</name>
        <message>
            <source>Training</source>
            <translation>Entraînement</translation>
        </message>
        <message>
            <source>Classic</source>
            <translation>Classique</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplicate</translation>
        </message>
    </context>
    <context>
        <name>GameOpening</name>
        <message>
            <source>To write a word, please take the letters from the strand to the board.</source>
            <translation>Pour écrire un mot, faites glisser les lettres du chevalet vers la grille.</translation>
        </message>
        <message>
            <source>Vorbix          - </source>
            <translation>Vorbix          - </translation>
        </message>
        <message>
            <source>Classic mode</source>
            <translation>Mode classique</translation>
        </message>
        <message>
            <source>Duplicate mode</source>
            <translation>Mode duplicate</translation>
        </message>
        <message>
            <source>Training mode</source>
            <translation>Mode entraînement</translation>
        </message>
        <message>
            <source>Worvane game, duplicate mode for two players.</source>
            <translation>Partie de worvane, mode duplicate à deux joueurs.</translation>
        </message>
        <message>
            <source>    After a drawing by the computer,      </source>
            <translation>    Après un tirage au sort par l'ordinateur,      </translation>
        </message>
        <message>
            <source>%1 leads.</source>
            <translation>%1 commence.</translation>
        </message>
        <message>
            <source>Against %1.</source>
            <translation>Contre %1.</translation>
        </message>
        <message>
            <source>%1 leads.</source>
            <comment>after the drawing</comment>
            <translation>%1 commence.</translation>
        </message>
    </context>
    <context>
        <name>GameReview</name>
        <message numerus="yes">
            <source>%1 found %2 of %3 best plays; %4 of %5 points, %6 %</source>
            <translation>
                <numerusform>%1 : %2 meilleur coup trouvé sur %3 ; %4 points sur %5, %6 %</numerusform>
                <numerusform>%1 : %2 meilleurs coups trouvés sur %3 ; %4 points sur %5, %6 %</numerusform>
            </translation>
        </message>
        <message>
            <source>No turn has been played yet.</source>
            <translation>Aucun tour n'a encore été joué.</translation>
        </message>
        <message>
            <source>You</source>
            <translation>Vous</translation>
        </message>
        <message>
            <source>The game cannot be reviewed. No dictionary has been loaded.</source>
            <translation>Impossible d'analyser la partie : aucun dictionnaire n'est chargé.</translation>
        </message>
        <message>
            <source>The game can be reviewed once it is over.</source>
            <translation>La partie pourra être analysée une fois finie.</translation>
        </message>
        <message>
            <source>; best %1 %2</source>
            <translation> ; meilleur %1 %2</translation>
        </message>
        <message>
            <source>; no play</source>
            <translation> ; aucun coup</translation>
        </message>
        <message>
            <source>; by value %1 %2</source>
            <translation> ; par valeur %1 %2</translation>
        </message>
        <message>
            <source>; left %1</source>
            <translation> ; écart %1</translation>
        </message>
        <message>
            <source>pass</source>
            <translation>passe</translation>
        </message>
        <message>
            <source>trade</source>
            <translation>échange</translation>
        </message>
        <message>
            <source>challenged</source>
            <translation>contesté</translation>
        </message>
        <message>
            <source>The review starts at turn %1, where the game was opened: %2.</source>
            <translation>La partie est revue à partir du tour %1, où elle a été ouverte : %2.</translation>
        </message>
        <message>
            <source>; not in the list</source>
            <translation> ; absent du dictionnaire</translation>
        </message>
        <message>
            <source> cannot be written: later runs will review the game from its opening</source>
            <translation> ne peut pas être écrit : les prochains lancements reverront la partie à partir de son ouverture</translation>
        </message>
        <message>
            <source>the turns kept for this file are damaged</source>
            <translation>les tours conservés pour ce fichier sont endommagés</translation>
        </message>
        <message>
            <source>no turn before it was kept for the file it was opened from</source>
            <translation>aucun tour antérieur n'a été conservé pour le fichier d'où elle a été ouverte</translation>
        </message>
    </context>
    <context>
        <name>GameStart</name>
        <message>
            <source>Computer</source>
            <translation>Ordinateur</translation>
        </message>
    </context>
    <context>
        <name>GcgExport</name>
        <message>
            <source>Found by %1.</source>
            <translation>Trouvé par %1.</translation>
        </message>
        <message>
            <source>The turns played before this game was opened are not known: it cannot be written as GCG.</source>
            <translation>Les coups joués avant l'ouverture de cette partie ne sont pas connus : elle ne peut pas être écrite en GCG.</translation>
        </message>
        <message>
            <source>Save as GCG</source>
            <translation>Enregistrer en GCG</translation>
        </message>
    </context>
    <context>
        <name>GcgFile</name>
        <message>
            <source>the line is too long</source>
            <translation>la ligne est trop longue</translation>
        </message>
        <message>
            <source>the line is neither a pragma nor a turn</source>
            <translation>la ligne n'est ni une directive ni un coup</translation>
        </message>
        <message>
            <source>the turn has no colon after the player</source>
            <translation>le coup n'a pas de deux-points après le joueur</translation>
        </message>
        <message>
            <source>the players are not named first, in order</source>
            <translation>les joueurs ne sont pas nommés d'abord, dans l'ordre</translation>
        </message>
        <message>
            <source>the player has no nickname</source>
            <translation>le joueur n'a pas de pseudonyme</translation>
        </message>
        <message>
            <source>both players have the same nickname</source>
            <translation>les deux joueurs ont le même pseudonyme</translation>
        </message>
        <message>
            <source>a note comes before any turn</source>
            <translation>une note précède tout coup</translation>
        </message>
        <message>
            <source>the file is not in UTF-8</source>
            <translation>le fichier n'est pas en UTF-8</translation>
        </message>
        <message>
            <source>the player is not named by a #player line</source>
            <translation>le joueur n'est nommé par aucune ligne #player</translation>
        </message>
        <message>
            <source>a turn follows the end of the game</source>
            <translation>un coup suit la fin de la partie</translation>
        </message>
        <message>
            <source>the turn has too few fields</source>
            <translation>le coup a trop peu de champs</translation>
        </message>
        <message>
            <source>the score or the total is not a number</source>
            <translation>le score ou le total n'est pas un nombre</translation>
        </message>
        <message>
            <source>the tiles left cannot be read</source>
            <translation>les lettres restantes sont illisibles</translation>
        </message>
        <message>
            <source>the rack cannot be read</source>
            <translation>le chevalet est illisible</translation>
        </message>
        <message>
            <source>the position is not a square of the board</source>
            <translation>la position n'est pas une case de la grille</translation>
        </message>
        <message>
            <source>the word does not fit on the board from its position</source>
            <translation>le mot dépasse de la grille à partir de sa position</translation>
        </message>
        <message>
            <source>the move cannot be read</source>
            <translation>le coup est illisible</translation>
        </message>
        <message>
            <source>a play is taken back that was not played just before</source>
            <translation>un mot est retiré sans avoir été joué juste avant</translation>
        </message>
        <message>
            <source>the tiles traded cannot be read</source>
            <translation>les lettres échangées sont illisibles</translation>
        </message>
        <message>
            <source>the total is not the player's total before plus the score</source>
            <translation>le total n'est pas le total précédent du joueur plus le score</translation>
        </message>
        <message>
            <source>the file names no player</source>
            <translation>le fichier ne nomme aucun joueur</translation>
        </message>
        <message>
            <source>the line is not UTF-8 text</source>
            <translation>la ligne n'est pas du texte UTF-8</translation>
        </message>
        <message>
            <source>the file cannot be read</source>
            <translation>le fichier ne peut pas être lu</translation>
        </message>
        <message>
            <source>the file is larger than 1 MB</source>
            <translation>le fichier dépasse 1 Mo</translation>
        </message>
    </context>
    <context>
        <name>GcgImport</name>
        <message>
            <source>%1 cannot be opened: line %2: %3.</source>
            <translation>%1 ne peut pas être ouvert : ligne %2 : %3.</translation>
        </message>
        <message>
            <source>%1 cannot be opened: %2.</source>
            <translation>%1 ne peut pas être ouvert : %2.</translation>
        </message>
        <message>
            <source>The file has no turn %1.</source>
            <translation>Le fichier n'a pas de coup %1.</translation>
        </message>
        <message>
            <source>it goes on from turn %1 of %2</source>
            <translation>elle reprend au coup %1 de %2</translation>
        </message>
        <message>
            <source>Open GCG</source>
            <translation>Ouvrir un fichier GCG</translation>
        </message>
        <message>
            <source>From which turn of the file does the game go on in Training?</source>
            <translation>À partir de quel coup du fichier la partie continue-t-elle en entraînement ?</translation>
        </message>
    </context>
    <context>
        <name>GcgReplay</name>
        <message>
            <source>the bag does not hold the tiles of the rack</source>
            <translation>le sac ne contient pas les lettres du chevalet</translation>
        </message>
        <message>
            <source>the game was played on another word list of the game: choose it in the options first</source>
            <translation>la partie a été jouée sur une autre liste de mots du jeu : choisissez-la d'abord dans les options</translation>
        </message>
        <message>
            <source>a &quot;.&quot; stands for an empty square</source>
            <translation>un « . » désigne une case vide</translation>
        </message>
        <message>
            <source>a tile is laid on a square that holds one</source>
            <translation>une lettre est posée sur une case occupée</translation>
        </message>
        <message>
            <source>the rack cannot make the word</source>
            <translation>le chevalet ne permet pas de former le mot</translation>
        </message>
        <message>
            <source>the play scores %1 points here, not %2</source>
            <translation>le coup rapporte ici %1 points, et non %2</translation>
        </message>
        <message>
            <source>the game is over here before this turn</source>
            <translation>la partie est déjà finie ici avant ce coup</translation>
        </message>
        <message>
            <source>it is the other player's turn</source>
            <translation>c'est au tour de l'autre joueur</translation>
        </message>
        <message>
            <source>a play is challenged off only between two players</source>
            <translation>un mot n'est contesté qu'entre deux joueurs</translation>
        </message>
        <message>
            <source>a turn is skipped only in Classic</source>
            <translation>on ne passe son tour qu'en mode classique</translation>
        </message>
        <message>
            <source>no trade is allowed here</source>
            <translation>aucun échange n'est permis ici</translation>
        </message>
        <message>
            <source>%1 ends with %2 points here, not %3</source>
            <translation>%1 termine ici avec %2 points, et non %3</translation>
        </message>
    </context>
    <context>
        <name>HighScoreListing</name>
        <message>
            <source>Do you really want to delete the high scores in %1 mode ?</source>
            <translation>Voulez-vous vraiment effacer les meilleurs scores du mode %1 ?</translation>
        </message>
        <message>
            <source>No score is saved in %1 mode.</source>
            <translation>Aucun score n'est enregistré en mode %1.</translation>
        </message>
        <message>
            <source>Training.</source>
            <translation>Entraînement.</translation>
        </message>
        <message>
            <source>Two players.</source>
            <translation>Deux joueurs.</translation>
        </message>
        <message>
            <source>Duplicate.</source>
            <translation>Duplicate.</translation>
        </message>
        <message>
            <source>* helped: Best plays or a hint was shown during the game.</source>
            <translation>* aidé : meilleurs coups ou indice montrés pendant la partie.</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message>
            <source>The file ''histori.txt'' can not be written.</source>
            <translation>Le fichier ''histori.txt'' ne peut pas être écrit.</translation>
        </message>
        <message>
            <source>No program opened the history. It is kept in the file</source>
            <translation>Aucun programme n'a ouvert l'historique. Il se trouve dans le fichier</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Turn</source>
            <translation>Tour</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Joueur</translation>
        </message>
        <message>
            <source>Words</source>
            <translation>Mots</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>Aver.</source>
            <translation>Moy.</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Temps</translation>
        </message>
        <message>
            <source>Game history</source>
            <translation>Historique de la partie</translation>
        </message>
        <message>
            <source>Print in NotePad</source>
            <translation>Ouvrir dans l'éditeur</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
    </context>
    <context>
        <name>Invitation</name>
        <message>
            <source>An invitation begins with vorbix://.</source>
            <translation>Une invitation commence par vorbix://.</translation>
        </message>
        <message>
            <source>This is not an invitation: an invitation looks like vorbix://host:port/game#secret.fingerprint.</source>
            <translation>Ce n'est pas une invitation : une invitation a la forme vorbix://hôte:port/partie#secret.empreinte.</translation>
        </message>
        <message>
            <source>The invitation's host is neither an address nor a computer name.</source>
            <translation>L'hôte de l'invitation n'est ni une adresse ni un nom d'ordinateur.</translation>
        </message>
        <message>
            <source>The invitation's port is not a number from 1 to 65535.</source>
            <translation>Le port de l'invitation n'est pas un nombre de 1 à 65535.</translation>
        </message>
        <message>
            <source>The invitation's game name is not 1 to 64 letters (A to Z), digits or hyphens.</source>
            <translation>Le nom de partie de l'invitation n'est pas fait de 1 à 64 lettres (A à Z), chiffres ou traits d'union.</translation>
        </message>
        <message>
            <source>The invitation's secret is not 32 hexadecimal digits.</source>
            <translation>Le secret de l'invitation n'est pas fait de 32 chiffres hexadécimaux.</translation>
        </message>
        <message>
            <source>The invitation's certificate fingerprint is not 64 hexadecimal digits.</source>
            <translation>L'empreinte du certificat de l'invitation n'est pas faite de 64 chiffres hexadécimaux.</translation>
        </message>
    </context>
    <context>
        <name>LeaveFile</name>
        <message numerus="yes">
            <source>it holds %1 bytes where it should hold %2</source>
            <translation>
                <numerusform>le fichier contient %1 octet au lieu de %2</numerusform>
                <numerusform>le fichier contient %1 octets au lieu de %2</numerusform>
            </translation>
        </message>
        <message>
            <source>it is not a file of leave values</source>
            <translation>ce n'est pas un fichier de valeurs des reliquats</translation>
        </message>
        <message>
            <source>it is of version %1, not %2</source>
            <translation>le fichier est de la version %1 et non %2</translation>
        </message>
        <message>
            <source>it holds another number of values</source>
            <translation>le fichier contient un autre nombre de valeurs</translation>
        </message>
        <message>
            <source>it is damaged: its check sum does not match</source>
            <translation>le fichier est endommagé : sa somme de contrôle ne correspond pas</translation>
        </message>
        <message>
            <source>value %1 is out of range</source>
            <translation>la valeur %1 est hors limites</translation>
        </message>
        <message>
            <source>it cannot be read: </source>
            <translation>le fichier ne peut pas être lu : </translation>
        </message>
        <message>
            <source>it holds the values of word list %1, not of list %2</source>
            <translation>le fichier contient les valeurs de la liste de mots %1, et non de la liste %2</translation>
        </message>
    </context>
    <context>
        <name>LeaveValues</name>
        <message>
            <source>the leave values of the word list, </source>
            <translation>les valeurs des reliquats de la liste de mots, </translation>
        </message>
        <message>
            <source>, cannot be used (</source>
            <translation>, ne sont pas utilisables (</translation>
        </message>
        <message>
            <source>The level Champion is not available: </source>
            <translation>Le niveau Champion n'est pas disponible : </translation>
        </message>
        <message>
            <source>The computer plays at Expert.</source>
            <translation>L'ordinateur joue au niveau Expert.</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>New game</source>
            <translation>Nouvelle partie</translation>
        </message>
        <message>
            <source>Start a new game</source>
            <translation>Commencer une nouvelle partie</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historique</translation>
        </message>
        <message>
            <source>Game history</source>
            <translation>Historique de la partie</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Outils</translation>
        </message>
        <message>
            <source>Games</source>
            <translation>Parties</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Programme</translation>
        </message>
        <message>
            <source>All words possible</source>
            <translation>Tous les mots possibles</translation>
        </message>
        <message>
            <source>Dictionary</source>
            <translation>Dictionnaire</translation>
        </message>
        <message>
            <source>The high scores</source>
            <translation>Les meilleurs scores</translation>
        </message>
        <message>
            <source>Open a saved game</source>
            <translation>Ouvrir une partie enregistrée</translation>
        </message>
        <message>
            <source>Save game</source>
            <translation>Enregistrer la partie</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>About Vorbix</source>
            <translation>À propos de Vorbix</translation>
        </message>
        <message>
            <source>Links to worvane</source>
            <translation>Liens sur le worvane</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Best plays</source>
            <translation>Meilleurs coups</translation>
        </message>
        <message>
            <source>Shuffle the rack (Ctrl+R)</source>
            <translation>Mélanger le chevalet (Ctrl+R)</translation>
        </message>
        <message>
            <source>Unseen tiles</source>
            <translation>Jetons non vus</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Joueur</translation>
        </message>
        <message>
            <source>Pts</source>
            <translation>Pts</translation>
        </message>
        <message>
            <source>Letters</source>
            <translation>Lettres</translation>
        </message>
        <message>
            <source>Aver.</source>
            <translation>Moy.</translation>
        </message>
        <message>
            <source>Player's name</source>
            <translation>Nom du joueur</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>Letters in player's strand</source>
            <translation>Lettres du chevalet du joueur</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Moyenne</translation>
        </message>
        <message>
            <source>Turn/Time</source>
            <translation>Tour/Temps</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Temps</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Tour</translation>
        </message>
        <message>
            <source>Turn/Game timing</source>
            <translation>Temps du tour/de la partie</translation>
        </message>
        <message>
            <source>Game timing</source>
            <translation>Temps de la partie</translation>
        </message>
        <message>
            <source>Total points</source>
            <translation>Total des points</translation>
        </message>
        <message>
            <source>Count the points</source>
            <translation>Compter les points</translation>
        </message>
        <message>
            <source>Count the points of the turn</source>
            <translation>Compter les points du tour</translation>
        </message>
        <message>
            <source>Trade letters off</source>
            <translation>Échanger</translation>
        </message>
        <message>
            <source>Select the letters you want to trade off</source>
            <translation>Choisir les lettres à échanger</translation>
        </message>
        <message>
            <source>Skip your turn</source>
            <translation>Passer son tour</translation>
        </message>
        <message>
            <source>Remaining letters</source>
            <translation>Lettres restantes</translation>
        </message>
        <message>
            <source>Letters in bag</source>
            <translation>Lettres dans le sac</translation>
        </message>
        <message>
            <source>Letters on the rack</source>
            <translation>Lettres au chevalet</translation>
        </message>
        <message>
            <source>Range used letters</source>
            <translation>Remettre les lettres posées sur le chevalet</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Take back the last turn (Ctrl+Z)</source>
            <translation>Reprendre le dernier tour (Ctrl+Z)</translation>
        </message>
        <message>
            <source>What the game tells</source>
            <translation>Ce que dit le jeu</translation>
        </message>
        <message>
            <source>Games in GCG</source>
            <translation>Parties en GCG</translation>
        </message>
        <message>
            <source>Save as GCG…</source>
            <translation>Enregistrer en GCG…</translation>
        </message>
        <message>
            <source>Open GCG…</source>
            <translation>Ouvrir un fichier GCG…</translation>
        </message>
        <message>
            <source>Continue GCG in Training…</source>
            <translation>Continuer un fichier GCG en entraînement…</translation>
        </message>
        <message>
            <source>Statistics…</source>
            <translation>Statistiques…</translation>
        </message>
    </context>
    <context>
        <name>MainWindowClosing</name>
        <message>
            <source>Do you want to save ?      </source>
            <translation>Voulez-vous enregistrer ?      </translation>
        </message>
        <message>
            <source>The file ''Option.ret'' can not be written.</source>
            <translation>Le fichier ''Option.ret'' ne peut pas être écrit.</translation>
        </message>
        <message>
            <source>Quit the game ?</source>
            <translation>Quitter le jeu ?</translation>
        </message>
    </context>
    <context>
        <name>MoveValidation</name>
        <message>
            <source>Move your word.</source>
            <translation>Déplacez votre mot.</translation>
        </message>
        <message>
            <source>Move the letters of the word so that one letter is on the central square.</source>
            <translation>Déplacez les lettres du mot pour qu'une lettre soit sur la case centrale.</translation>
        </message>
        <message>
            <source>Warning, one of the letters of the first word of the game must be put on the central square of the board. </source>
            <translation>Attention, une des lettres du premier mot de la partie doit être posée sur la case centrale de la grille. </translation>
        </message>
        <message>
            <source> Please move the letters of the word so that one letter is on the central square.      </source>
            <translation> Déplacez les lettres du mot pour qu'une lettre soit sur la case centrale.      </translation>
        </message>
        <message>
            <source>One of the letters of the word suggestion is not aligned.      </source>
            <translation>Une des lettres du mot proposé n'est pas alignée.      </translation>
        </message>
        <message>
            <source>ATTENTION</source>
            <translation>ATTENTION</translation>
        </message>
        <message>
            <source>Impossible to count the points. No valid suggestion.</source>
            <translation>Impossible de compter les points : aucune proposition valable.</translation>
        </message>
        <message>
            <source>You must make a two-letters-or-more word that can be read horizontally or vertically.</source>
            <translation>Vous devez former un mot d'au moins deux lettres, lisible horizontalement ou verticalement.</translation>
        </message>
        <message>
            <source>Wrong proposition, the word suggestion is not aligned.      </source>
            <translation>Proposition incorrecte, le mot proposé n'est pas aligné.      </translation>
        </message>
    </context>
    <context>
        <name>NetworkPlay</name>
        <message>
            <source>The game is over.</source>
            <translation>La partie est finie.</translation>
        </message>
        <message>
            <source>It is the other player's turn.</source>
            <translation>C'est au tour de l'autre joueur.</translation>
        </message>
        <message>
            <source>Lay at least one tile.</source>
            <translation>Posez au moins une lettre.</translation>
        </message>
        <message>
            <source>A tile is off the board.</source>
            <translation>Une lettre est hors de la grille.</translation>
        </message>
        <message>
            <source>A square holds a tile already.</source>
            <translation>Une case porte déjà une lettre.</translation>
        </message>
        <message>
            <source>Two tiles are on one square.</source>
            <translation>Deux lettres sont sur une même case.</translation>
        </message>
        <message>
            <source>A letter is not one of the game's.</source>
            <translation>Une lettre n'est pas une lettre du jeu.</translation>
        </message>
        <message>
            <source>A tile is not on your rack.</source>
            <translation>Une lettre n'est pas sur votre chevalet.</translation>
        </message>
        <message>
            <source>The first word must cover the central square.</source>
            <translation>Le premier mot doit couvrir la case centrale.</translation>
        </message>
        <message>
            <source>The tiles are not in one line without a gap.</source>
            <translation>Les lettres ne sont pas sur une seule ligne sans trou.</translation>
        </message>
        <message>
            <source>The tiles make no word of two letters or more.</source>
            <translation>Les lettres ne forment aucun mot de deux lettres ou plus.</translation>
        </message>
        <message>
            <source>The word does not join the tiles on the board.</source>
            <translation>Le mot ne touche pas les lettres de la grille.</translation>
        </message>
        <message>
            <source>A word is not in the word list: the host refuses it.</source>
            <translation>Un mot n'est pas dans la liste de mots : l'hôte le refuse.</translation>
        </message>
        <message>
            <source>Name the letters to trade.</source>
            <translation>Donnez les lettres à changer.</translation>
        </message>
        <message>
            <source>Seven letters at most can be traded.</source>
            <translation>On change au plus sept lettres.</translation>
        </message>
        <message>
            <source>The bag holds too few tiles for a trade.</source>
            <translation>Le sac contient trop peu de lettres pour un échange.</translation>
        </message>
        <message numerus="yes">
            <source>%1 played %2 for %3 points.</source>
            <translation>
                <numerusform>%1 a joué %2 pour %3 point.</numerusform>
                <numerusform>%1 a joué %2 pour %3 points.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 traded %2 tiles.</source>
            <translation>
                <numerusform>%1 a changé %2 lettre.</numerusform>
                <numerusform>%1 a changé %2 lettres.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 passed.</source>
            <translation>%1 a passé son tour.</translation>
        </message>
        <message>
            <source>Linking to the host...</source>
            <translation>Liaison avec l'hôte...</translation>
        </message>
        <message>
            <source>Linked to the host.</source>
            <translation>Relié à l'hôte.</translation>
        </message>
        <message>
            <source>%1 Trying again...</source>
            <translation>%1 Nouvel essai...</translation>
        </message>
        <message>
            <source>The link to the host is closed.</source>
            <translation>La liaison avec l'hôte est fermée.</translation>
        </message>
        <message>
            <source>Not linked to the host: nothing was sent.</source>
            <translation>Pas de liaison avec l'hôte : rien n'a été envoyé.</translation>
        </message>
        <message>
            <source>%1 is at the table.</source>
            <translation>%1 est à la table.</translation>
        </message>
        <message>
            <source>%1 has left the table.</source>
            <translation>%1 a quitté la table.</translation>
        </message>
        <message>
            <source>The host refused the message: %1</source>
            <translation>L'hôte a refusé le message : %1</translation>
        </message>
        <message>
            <source>The game is adjourned: the same invitation resumes it.</source>
            <translation>La partie est ajournée : la même invitation la reprend.</translation>
        </message>
        <message>
            <source>With a score of %1 to %2, %3</source>
            <translation>Avec un score de %1 à %2, %3</translation>
        </message>
        <message>
            <source>no winner.</source>
            <translation>pas de gagnant.</translation>
        </message>
        <message>
            <source>%1 wins the game.</source>
            <translation>%1 gagne la partie.</translation>
        </message>
    </context>
    <context>
        <name>NewGame</name>
        <message>
            <source>Do you want to save ?      </source>
            <translation>Voulez-vous enregistrer ?      </translation>
        </message>
    </context>
    <context>
        <name>Options</name>
        <message>
            <source>Dictionnary loaded.      </source>
            <translation>Dictionnaire chargé.      </translation>
        </message>
        <message>
            <source>English</source>
            <translation>Anglais</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Français</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Espagnol</translation>
        </message>
        <message>
            <source>Load the %1 dictionnary ?      </source>
            <translation>Charger le dictionnaire %1 ?      </translation>
        </message>
    </context>
    <context>
        <name>OptionsWindow</name>
        <message>
            <source>Color of the board</source>
            <translation>Couleur de la grille</translation>
        </message>
        <message>
            <source>Grey green</source>
            <translation>Gris vert</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Vert</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Bleu</translation>
        </message>
        <message>
            <source>Words checking</source>
            <translation>Vérification des mots</translation>
        </message>
        <message>
            <source>When a player suggests a word, the program</source>
            <translation>Quand un joueur propose un mot, le programme</translation>
        </message>
        <message>
            <source>checks automatically that it exists. If it is not</source>
            <translation>vérifie tout seul qu'il existe. S'il n'est pas</translation>
        </message>
        <message>
            <source>in the dictionnary, it tells the players the</source>
            <translation>dans le dictionnaire, il prévient les joueurs</translation>
        </message>
        <message>
            <source>word is not valid. To cancel this control,</source>
            <translation>que le mot n'est pas valable. Pour annuler</translation>
        </message>
        <message>
            <source>please check the  box below.</source>
            <translation>ce contrôle, cochez la case ci-dessous.</translation>
        </message>
        <message>
            <source>Cancel the words checking</source>
            <translation>Ne pas vérifier les mots</translation>
        </message>
        <message>
            <source>Timing</source>
            <translation>Chronomètre</translation>
        </message>
        <message>
            <source>Timing on/off</source>
            <translation>Chronomètre oui/non</translation>
        </message>
        <message>
            <source>1st  reminder to</source>
            <translation>1er  rappel à</translation>
        </message>
        <message>
            <source>2nd reminder to</source>
            <translation>2e rappel à</translation>
        </message>
        <message>
            <source>Sound reminders on/off</source>
            <translation>Rappels sonores oui/non</translation>
        </message>
        <message>
            <source>Listen</source>
            <translation>Écouter</translation>
        </message>
        <message>
            <source>Worvane</source>
            <translation>Worvane</translation>
        </message>
        <message>
            <source>The 7 letter words have a bonus of</source>
            <translation>Les mots de 7 lettres ont une prime de</translation>
        </message>
        <message>
            <source>Dictionnary</source>
            <translation>Dictionnaire</translation>
        </message>
        <message>
            <source>Dictionnary in</source>
            <translation>Dictionnaire</translation>
        </message>
        <message>
            <source>use: </source>
            <translation>actif : </translation>
        </message>
        <message>
            <source> Choose a dictionnary</source>
            <translation> Choisir un dictionnaire</translation>
        </message>
        <message>
            <source> English  62180 words</source>
            <translation> Anglais  62180 mots</translation>
        </message>
        <message>
            <source>French 364370 words</source>
            <translation>Français 364370 mots</translation>
        </message>
        <message>
            <source> Spanish  13230 words</source>
            <translation> Espagnol  13230 mots</translation>
        </message>
        <message>
            <source>Default option</source>
            <translation>Options par défaut</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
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
            <translation>Aspect</translation>
        </message>
        <message>
            <source>Classic</source>
            <translation>Classique</translation>
        </message>
        <message>
            <source>High contrast</source>
            <translation>Contraste élevé</translation>
        </message>
        <message>
            <source>Marked squares</source>
            <translation>Cases marquées</translation>
        </message>
    </context>
    <context>
        <name>PassAndExchange</name>
        <message>
            <source>Warning : if you skip your turn, you pass      </source>
            <translation>Attention : si vous passez votre tour, vous      </translation>
        </message>
        <message>
            <source>the deal and do not earn any point.</source>
            <translation>ne jouez pas et ne marquez aucun point.</translation>
        </message>
        <message>
            <source>Trade a letter off.</source>
            <translation>Échanger des lettres.</translation>
        </message>
        <message>
            <source>Select the letters you want to trade off.</source>
            <translation>Choisissez les lettres que vous voulez échanger.</translation>
        </message>
        <message>
            <source>Warning : if you change one or all the letters of your strand, you pass the deal and do not earn any point.</source>
            <translation>Attention : si vous échangez une ou toutes les lettres de votre chevalet, vous passez votre tour et ne marquez aucun point.</translation>
        </message>
        <message>
            <source>Trade a letter off</source>
            <translation>Échanger des lettres</translation>
        </message>
        <message>
            <source>Wrong keyboarding :</source>
            <translation>Erreur de saisie :</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>The character %1 is not valid.</source>
            <translation>Le caractère %1 n'est pas valable.</translation>
        </message>
        <message>
            <source>The %1 character is not valid.</source>
            <translation>Le caractère %1 n'est pas valable.</translation>
        </message>
        <message>
            <source>the letter %1 can not be selected.       </source>
            <translation>la lettre %1 ne peut pas être choisie.       </translation>
        </message>
    </context>
    <context>
        <name>Placement</name>
        <message>
            <source>Wrong letter-typing. Please try again.</source>
            <translation>Lettre incorrecte. Veuillez recommencer.</translation>
        </message>
        <message>
            <source>What letters do you want to give</source>
            <translation>Quelle lettre voulez-vous donner</translation>
        </message>
        <message>
            <source>to the blank counter ?</source>
            <translation>au joker ?</translation>
        </message>
        <message>
            <source>Once your word is placed on the board, click on ''Count the points''</source>
            <translation>Une fois votre mot posé sur la grille, cliquez sur ''Compter les points''</translation>
        </message>
        <message>
            <source>No remaining letters.  </source>
            <translation>Plus aucune lettre.  </translation>
        </message>
        <message numerus="yes">
            <source> Outdone letters: </source>
            <translation>
                <numerusform> lettre restante : </numerusform>
                <numerusform> lettres restantes : </numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>PlayComparison</name>
        <message>
            <source>No play of the word list was possible.</source>
            <translation>Aucun coup de la liste de mots n'était possible.</translation>
        </message>
        <message numerus="yes">
            <source>The best: %1 points, %2.</source>
            <translation>
                <numerusform>Le meilleur : %1 point, %2.</numerusform>
                <numerusform>Le meilleur : %1 points, %2.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Your play: %1 points.</source>
            <translation>
                <numerusform>Votre coup : %1 point.</numerusform>
                <numerusform>Votre coup : %1 points.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>PlayFolder</name>
        <message>
            <source>Vorbix plays in the folder %1: %2.</source>
            <translation>Vorbix joue dans le dossier %1 : %2.</translation>
        </message>
        <message>
            <source> The word lists are read from %1.</source>
            <translation> Les listes de mots sont lues dans %1.</translation>
        </message>
        <message>
            <source>A newer %1 came with the game: %2. Yours, in %3, differs from the one delivered before, so it is kept.</source>
            <translation>Une version plus récente de %1 est fournie avec le jeu : %2. La vôtre, dans %3, diffère de celle fournie auparavant ; elle est donc conservée.</translation>
        </message>
        <message>
            <source>no home folder is set (HOME)</source>
            <translation>aucun dossier personnel n'est défini (HOME)</translation>
        </message>
        <message>
            <source>the data folder %1 can not be made (%2)</source>
            <translation>le dossier de données %1 ne peut pas être créé (%2)</translation>
        </message>
        <message>
            <source>The file ''Option.ret'' can not be written.</source>
            <translation>Le fichier ''Option.ret'' ne peut pas être écrit.</translation>
        </message>
    </context>
    <context>
        <name>ReviewFile</name>
        <message>
            <source>no turn before it was kept for this file</source>
            <translation>aucun tour antérieur n'a été conservé pour ce fichier</translation>
        </message>
        <message>
            <source>the turns kept for this file are damaged</source>
            <translation>les tours conservés pour ce fichier sont endommagés</translation>
        </message>
        <message>
            <source>%1 is not a file of reviews</source>
            <translation>%1 n'est pas un fichier de parties à revoir</translation>
        </message>
        <message>
            <source>%1 cannot be read: %2</source>
            <translation>%1 ne peut pas être lu : %2</translation>
        </message>
        <message>
            <source>%1 holds more than %2 bytes</source>
            <translation>%1 contient plus de %2 octets</translation>
        </message>
    </context>
    <context>
        <name>ReviewWindow</name>
        <message>
            <source>Analyse games...</source>
            <translation>Analyser des parties...</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Analyse</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Tour</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Joueur</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Coup</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>Best by points</source>
            <translation>Meilleur en points</translation>
        </message>
        <message>
            <source>Best by value</source>
            <translation>Meilleur en valeur</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Écart</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>%1, not in the list</source>
            <translation>%1, absent du dictionnaire</translation>
        </message>
    </context>
    <context>
        <name>SavedGameFile</name>
        <message>
            <source>line %1 cannot be read</source>
            <translation>la ligne %1 ne peut pas être lue</translation>
        </message>
        <message>
            <source>the file ends at line %1, before its history</source>
            <translation>le fichier s'arrête à la ligne %1, avant son historique</translation>
        </message>
        <message>
            <source>a value of lines 207 to 226 cannot be read</source>
            <translation>une valeur des lignes 207 à 226 ne peut pas être lue</translation>
        </message>
        <message>
            <source>line 227 is not the separator</source>
            <translation>la ligne 227 n'est pas le séparateur</translation>
        </message>
    </context>
    <context>
        <name>SavedGames</name>
        <message>
            <source> - Game</source>
            <translation> - Partie</translation>
        </message>
        <message>
            <source>Game  </source>
            <translation>Partie  </translation>
        </message>
        <message>
            <source>Registered the</source>
            <translation>Enregistrée le</translation>
        </message>
        <message>
            <source>  at  </source>
            <translation>  à  </translation>
        </message>
        <message>
            <source>Worvane game, classic mode for one player.      </source>
            <translation>Partie de worvane, mode classique à un joueur.      </translation>
        </message>
        <message>
            <source>Worvane game, classic mode for two players.      </source>
            <translation>Partie de worvane, mode classique à deux joueurs.      </translation>
        </message>
        <message>
            <source>Worvane game, duplicate mode for two players.</source>
            <translation>Partie de worvane, mode duplicate à deux joueurs.</translation>
        </message>
        <message>
            <source> cannot be written: later runs will open the game saved as one of two players</source>
            <translation> ne peut pas être écrit : les prochains lancements ouvriront la partie enregistrée comme une partie à deux joueurs</translation>
        </message>
        <message>
            <source>Save as ...</source>
            <translation>Enregistrer sous ...</translation>
        </message>
        <message>
            <source>Do you want to save ?</source>
            <translation>Voulez-vous enregistrer ?</translation>
        </message>
        <message>
            <source>Open saved game ...</source>
            <translation>Ouvrir une partie enregistrée ...</translation>
        </message>
        <message>
            <source>Delete game...</source>
            <translation>Supprimer une partie...</translation>
        </message>
        <message>
            <source>Delete ''</source>
            <translation>Supprimer ''</translation>
        </message>
        <message>
            <source>Load...</source>
            <translation>Charger...</translation>
        </message>
        <message>
            <source>%1 play.</source>
            <translation>%1 joue.</translation>
        </message>
        <message>
            <source>Saved on the  %1  at  %2.</source>
            <translation>Enregistrée le  %1  à  %2.</translation>
        </message>
        <message>
            <source>Part begun by %1.</source>
            <translation>Partie commencée par %1.</translation>
        </message>
        <message>
            <source>Part begun by %1 and %2.</source>
            <translation>Partie commencée par %1 et %2.</translation>
        </message>
        <message>
            <source>%1's turn.</source>
            <translation>Au tour de %1.</translation>
        </message>
        <message>
            <source> cannot be written: later runs will open the game saved as one never helped</source>
            <translation> ne peut pas être écrit : les prochains lancements ouvriront la partie enregistrée comme une partie jouée sans aide</translation>
        </message>
    </context>
    <context>
        <name>ScorelessEnd</name>
        <message>
            <source>End of the game.</source>
            <translation>Fin de la partie.</translation>
        </message>
    </context>
    <context>
        <name>ScoresWindow</name>
        <message>
            <source>Show the scores</source>
            <translation>Meilleurs scores</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Joueur</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Moyenne</translation>
        </message>
        <message>
            <source>Durat.</source>
            <translation>Durée</translation>
        </message>
        <message>
            <source>Type of game</source>
            <translation>Type de partie</translation>
        </message>
        <message>
            <source>Training mode</source>
            <translation>Entraînement</translation>
        </message>
        <message>
            <source>Classic mode</source>
            <translation>Classique</translation>
        </message>
        <message>
            <source>Duplicate mode</source>
            <translation>Duplicate</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Ordinateur</translation>
        </message>
    </context>
    <context>
        <name>SecureLink</name>
        <message>
            <source>The host's certificate is not the one of the invitation.</source>
            <translation>Le certificat de l'hôte n'est pas celui de l'invitation.</translation>
        </message>
        <message>
            <source>The host's certificate could not be trusted: %1</source>
            <translation>Le certificat de l'hôte n'est pas digne de confiance : %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsReading</name>
        <message>
            <source>The files ''Option.ret'' can not be loaded.</source>
            <translation>Le fichier ''Option.ret'' ne peut pas être chargé.</translation>
        </message>
    </context>
    <context>
        <name>SingleCopy</name>
        <message>
            <source>There is a folder at %1, where the game's lock should be.</source>
            <translation>Il y a un dossier à l'emplacement %1, là où devrait se trouver le verrou du jeu.</translation>
        </message>
        <message>
            <source>The file %1 is not a lock of the game.</source>
            <translation>Le fichier %1 n'est pas un verrou du jeu.</translation>
        </message>
        <message>
            <source>The lock %1 cannot be made: its folder may not be written.</source>
            <translation>Le verrou %1 ne peut pas être créé : son dossier est protégé en écriture.</translation>
        </message>
        <message>
            <source>The lock %1 cannot be made.</source>
            <translation>Le verrou %1 ne peut pas être créé.</translation>
        </message>
        <message>
            <source>There is a folder at %1, where the game's socket should be.</source>
            <translation>Il y a un dossier à l'emplacement %1, là où devrait se trouver le socket du jeu.</translation>
        </message>
        <message>
            <source>There is a file at %1, where the game's socket should be.</source>
            <translation>Il y a un fichier à l'emplacement %1, là où devrait se trouver le socket du jeu.</translation>
        </message>
        <message>
            <source>The socket %1 cannot be opened: %2</source>
            <translation>Le socket %1 ne peut pas être ouvert : %2</translation>
        </message>
        <message>
            <source>Vorbix cannot tell whether another copy of it is running; the game starts all the same.</source>
            <translation>Vorbix ne peut pas savoir si une autre copie du jeu est déjà ouverte ; le jeu démarre quand même.</translation>
        </message>
        <message>
            <source>A later start of Vorbix cannot bring this window to the front.</source>
            <translation>Un lancement ultérieur de Vorbix ne pourra pas ramener cette fenêtre au premier plan.</translation>
        </message>
    </context>
    <context>
        <name>SplashWindow</name>
        <message>
            <source>Loading...</source>
            <translation>Chargement...</translation>
        </message>
        <message>
            <source>Version </source>
            <translation>Version </translation>
        </message>
    </context>
    <context>
        <name>SpokenNames</name>
        <message>
            <source>triple word</source>
            <translation>mot compte triple</translation>
        </message>
        <message>
            <source>double word</source>
            <translation>mot compte double</translation>
        </message>
        <message>
            <source>triple letter</source>
            <translation>lettre compte triple</translation>
        </message>
        <message>
            <source>double letter</source>
            <translation>lettre compte double</translation>
        </message>
        <message>
            <source>1 point</source>
            <translation>1 point</translation>
        </message>
        <message>
            <source>%1 points</source>
            <translation>%1 points</translation>
        </message>
        <message>
            <source>%1 played %2 at %3 across, %4.</source>
            <translation>%1 a joué %2 en %3 horizontal, %4.</translation>
        </message>
        <message>
            <source>%1 played %2 at %3 down, %4.</source>
            <translation>%1 a joué %2 en %3 vertical, %4.</translation>
        </message>
    </context>
    <context>
        <name>StartDialog</name>
        <message>
            <source>Please  select  a  type  of  game</source>
            <translation>Choisissez  un  type  de  partie</translation>
        </message>
        <message>
            <source>Training</source>
            <translation>Entraînement</translation>
        </message>
        <message>
            <source>Classical</source>
            <translation>Classique</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplicate</translation>
        </message>
        <message>
            <source>: solo game</source>
            <translation>: partie en solo</translation>
        </message>
        <message>
            <source>Classic: two players</source>
            <translation>Classique : deux joueurs</translation>
        </message>
        <message>
            <source>Duplicate: all players have the same letters</source>
            <translation>Duplicate : tous les joueurs ont les mêmes lettres</translation>
        </message>
        <message>
            <source>Worvane is a game that consists in forming words that are</source>
            <translation>Le worvane est un jeu qui consiste à former des mots qui se</translation>
        </message>
        <message>
            <source>intersected on a grid with letters that have different values.avec des lettres de valeurs différentes.</source>
            <translation>croisent sur une grille, avec des lettres de valeurs différentes.</translation>
        </message>
        <message>
            <source>Training, one player</source>
            <translation>Entraînement, un joueur</translation>
        </message>
        <message>
            <source>Classical, two players</source>
            <translation>Classique, deux joueurs</translation>
        </message>
        <message>
            <source>Duplicate, two players</source>
            <translation>Duplicate, deux joueurs</translation>
        </message>
        <message>
            <source>More information</source>
            <translation>Plus d'informations</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Exit game</source>
            <translation>Quitter le jeu</translation>
        </message>
        <message>
            <source>First player's name</source>
            <translation>Nom du premier joueur</translation>
        </message>
        <message>
            <source>What is your name ?</source>
            <translation>Quel est votre nom ?</translation>
        </message>
        <message>
            <source>Second player's name</source>
            <translation>Nom du second joueur</translation>
        </message>
        <message>
            <source>Play . . .</source>
            <translation>Jouer . . .</translation>
        </message>
        <message>
            <source>Play against the computer</source>
            <translation>Jouer contre l'ordinateur</translation>
        </message>
        <message>
            <source>You have tree modes of play :  </source>
            <translation>Vous avez trois modes de jeu :  </translation>
        </message>
        <message>
            <source>TRAINING</source>
            <translation>ENTRAÎNEMENT</translation>
        </message>
        <message>
            <source>: one player plays all turns trying to get the     </source>
            <translation>: un joueur joue tous les tours en cherchant la     </translation>
        </message>
        <message>
            <source> highest scoring game.</source>
            <translation> partie au plus haut score.</translation>
        </message>
        <message>
            <source>CLASSIC </source>
            <translation>CLASSIQUE </translation>
        </message>
        <message>
            <source>: traditional game of crosswords. Players have</source>
            <translation>: jeu de mots croisés traditionnel. Les joueurs ont</translation>
        </message>
        <message>
            <source>different letters and play at their turn.</source>
            <translation>des lettres différentes et jouent chacun leur tour.</translation>
        </message>
        <message>
            <source>DUPLICATE: all players have the same letters on board</source>
            <translation>DUPLICATE : tous les joueurs ont les mêmes lettres</translation>
        </message>
        <message>
            <source>and submit their words each turn. The highest scoring</source>
            <translation>et proposent leur mot à chaque tour. Le mot qui rapporte</translation>
        </message>
        <message>
            <source>submitted word is the one that will be played on the board.      </source>
            <translation>le plus de points est celui qui sera posé sur la grille.      </translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Infos</translation>
        </message>
    </context>
    <context>
        <name>Startup</name>
        <message>
            <source>You are already using the software.</source>
            <translation>Le logiciel est déjà ouvert.</translation>
        </message>
    </context>
    <context>
        <name>Statistics</name>
        <message>
            <source>Against the computer, %1</source>
            <translation>Contre l'ordinateur, %1</translation>
        </message>
        <message>
            <source>All games</source>
            <translation>Toutes les parties</translation>
        </message>
        <message>
            <source>Average score</source>
            <translation>Score moyen</translation>
        </message>
        <message>
            <source>Best plays found</source>
            <translation>Meilleurs coups trouvés</translation>
        </message>
        <message>
            <source>Best score</source>
            <translation>Meilleur score</translation>
        </message>
        <message>
            <source>Classic, two players</source>
            <translation>Classique, deux joueurs</translation>
        </message>
        <message>
            <source>Drawn</source>
            <translation>Nulles</translation>
        </message>
        <message>
            <source>Every finished game recorded in the statistics will be forgotten. Reset statistics?</source>
            <translation>Toutes les parties terminées enregistrées dans les statistiques seront oubliées. Remettre les statistiques à zéro ?</translation>
        </message>
        <message>
            <source>Games</source>
            <translation>Parties</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>Perdues</translation>
        </message>
        <message>
            <source>Played</source>
            <translation>Jouées</translation>
        </message>
        <message>
            <source>Points per turn</source>
            <translation>Points par tour</translation>
        </message>
        <message>
            <source>Reset statistics</source>
            <translation>Remettre les statistiques à zéro</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistiques</translation>
        </message>
        <message>
            <source>The game cannot be added to the statistics file %1: %2.</source>
            <translation>La partie ne peut pas être ajoutée au fichier des statistiques %1 : %2.</translation>
        </message>
        <message>
            <source>The statistics file %1 cannot be used: %2.</source>
            <translation>Le fichier des statistiques %1 ne peut pas être utilisé : %2.</translation>
        </message>
        <message>
            <source>The statistics file %1 is damaged (%2). It was kept as %3, and the statistics start anew.</source>
            <translation>Le fichier des statistiques %1 est endommagé (%2). Il a été conservé sous le nom %3, et les statistiques repartent de zéro.</translation>
        </message>
        <message>
            <source>Won</source>
            <translation>Gagnées</translation>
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
            <translation>Meilleurs coups trouvés (%)</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Partie</translation>
        </message>
        <message>
            <source>Game after game</source>
            <translation>Partie après partie</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>Reset statistics</source>
            <translation>Remettre les statistiques à zéro</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Score</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistiques</translation>
        </message>
    </context>
    <context>
        <name>TakeBack</name>
        <message>
            <source>Turn %1 is taken back.</source>
            <translation>Le tour %1 est repris.</translation>
        </message>
    </context>
    <context>
        <name>TileFaces</name>
        <message>
            <source>TW</source>
            <translation>MT</translation>
        </message>
        <message>
            <source>DW</source>
            <translation>MD</translation>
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
            <translation>jeton %1 (lignes %2 et %3)</translation>
        </message>
        <message>
            <source>the position of %1 is no place of the game</source>
            <translation>la position du %1 n'est pas une place du jeu</translation>
        </message>
        <message>
            <source>%1 lies where another tile lies</source>
            <translation>%1 est à la place d'un autre jeton</translation>
        </message>
    </context>
    <context>
        <name>TurnCommit</name>
        <message>
            <source>Who earn the points ?</source>
            <translation>Qui marque les points ?</translation>
        </message>
        <message>
            <source>The computer's play holds words missing from the word list: </source>
            <translation>Le coup de l'ordinateur contient des mots absents de la liste de mots : </translation>
        </message>
        <message numerus="yes">
            <source>Invalid word !</source>
            <translation>
                <numerusform>Mot non valable !</numerusform>
                <numerusform>Mots non valables !</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>is not in the dictionnary.        </source>
            <translation>
                <numerusform>n'est pas dans le dictionnaire.        </numerusform>
                <numerusform>ne sont pas dans le dictionnaire.        </numerusform>
            </translation>
        </message>
        <message>
            <source>This word makes you earn     </source>
            <translation>Ce mot vous rapporte     </translation>
        </message>
        <message numerus="yes">
            <source>points.</source>
            <translation>
                <numerusform>point.</numerusform>
                <numerusform>points.</numerusform>
            </translation>
        </message>
        <message>
            <source>  Do you confirm ?</source>
            <translation>  Confirmez-vous ?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>OUI</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message numerus="yes">
            <source>%1 earns %2 points.</source>
            <translation>
                <numerusform>%1 marque %2 point.</numerusform>
                <numerusform>%1 marque %2 points.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 play.</source>
            <translation>%1 joue.</translation>
        </message>
    </context>
    <context>
        <name>TurnRecord</name>
        <message>
            <source> : skip the turn.</source>
            <translation> : passe son tour.</translation>
        </message>
        <message>
            <source> : trade letters off.</source>
            <translation> : échange des lettres.</translation>
        </message>
        <message>
            <source> trade letters off.</source>
            <translation> échange de lettres.</translation>
        </message>
        <message>
            <source> : word challenged, turn lost.</source>
            <translation> : mot contesté, tour perdu.</translation>
        </message>
    </context>
    <context>
        <name>TypedPlay</name>
        <message>
            <source>Click on a square, or press an arrow key, to type a word there.</source>
            <translation>Cliquez sur une case, ou appuyez sur une flèche, pour y taper un mot.</translation>
        </message>
        <message>
            <source>No empty square is left in that direction.</source>
            <translation>Plus aucune case vide dans cette direction.</translation>
        </message>
        <message>
            <source>There is no %1 on your rack.</source>
            <translation>Il n'y a aucun %1 sur votre chevalet.</translation>
        </message>
    </context>
    <context>
        <name>UnseenTilesWindow</name>
        <message>
            <source>Unseen tiles</source>
            <translation>Jetons non vus</translation>
        </message>
        <message>
            <source>Vowels %1, consonants %2, bag %3</source>
            <translation>Voyelles %1, consonnes %2, sac %3</translation>
        </message>
        <message>
            <source>none</source>
            <translation>aucun</translation>
        </message>
    </context>
    <context>
        <name>WordChallenge</name>
        <message>
            <source>The computer challenges your play:</source>
            <translation>L'ordinateur conteste votre coup :</translation>
        </message>
        <message numerus="yes">
            <source>is not in the list, so your turn is lost.</source>
            <translation>
                <numerusform>n'est pas dans la liste : vous perdez votre tour.</numerusform>
                <numerusform>ne sont pas dans la liste : vous perdez votre tour.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>WordFinderSearch</name>
        <message>
            <source>You must give a letter value to the blank counter.</source>
            <translation>Vous devez donner une lettre au joker.</translation>
        </message>
        <message>
            <source>The '' </source>
            <translation>La valeur '' </translation>
        </message>
        <message>
            <source> '' value is not valid.</source>
            <translation> '' n'est pas valable.</translation>
        </message>
        <message>
            <source>What letters do you want to give to the blank counter ?</source>
            <translation>Quelles lettres voulez-vous donner au joker ?</translation>
        </message>
        <message>
            <source>The dictionary can not be loaded.</source>
            <translation>Le dictionnaire ne peut pas être chargé.</translation>
        </message>
        <message>
            <source>Researching is only possible for nine-letter or shorter words.</source>
            <translation>La recherche n'est possible que pour des mots de neuf lettres au plus.</translation>
        </message>
    </context>
    <context>
        <name>WordFinderWindow</name>
        <message>
            <source>All the words</source>
            <translation>Tous les mots</translation>
        </message>
        <message>
            <source>Look for</source>
            <translation>Chercher</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Use this utilitary to look for the words that can be made with the letters of another word (two to nine letters).</source>
            <translation>Cet utilitaire cherche les mots que l'on peut former avec les lettres d'un autre mot (de deux à neuf lettres).</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Infos</translation>
        </message>
    </context>
    <context>
        <name>WordListLoading</name>
        <message>
            <source>Erreur n° %1 - </source>
            <translation>Erreur n° %1 - </translation>
        </message>
        <message>
            <source>The dictionary can not be loaded. </source>
            <translation>Le dictionnaire ne peut pas être chargé. </translation>
        </message>
    </context>
    <context>
        <name>WordScoring</name>
        <message>
            <source>You just made a worvane. Congratulations !</source>
            <translation>Vous venez de faire un worvane. Félicitations !</translation>
        </message>
    </context>
</TS>
