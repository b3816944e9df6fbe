// The texts 1047 to 1064, built into the program for each language, in font codes.
#include "platform/text_ids.h"

// clang-format off
const char* const BuiltinTexts[kLanguageCount][kBuiltinTextCount] = {
    {  // American
        "Play Tutorial",
        "Play Game",
        "Start of last mission played...",
        " has joined",
        " has left",
        "Use one of your men to pick this Brazier up and move it",
        "Now move this Brazier elsewhere to extend your territory but not too far",
        "Type of house",
        "Condition of house",
        "Strength of building",
        "Type of tenant living in house",
        "Stress level of tenant",
        "Type of children being produced by tenant",
        "Amount of rent being paid",
        "Time till next child is completed",
        "{P}'s computer has disconnected from this game.",
        "Play Demo",
        "Feature not available in demo version",
    },
    {  // French
        "Jouer le didacticiel",
        "Jouer une partie",
        "D\x84" "but derni\x85re mission jou\x84" "e...",  // Début dernière mission jouée...
        " a rejoint la partie",
        " a quitt\x84 la partie",  //  a quitté la partie
        "Envoyez un de vos hommes ramasser ce brasero pour le d\x84placer",  // Envoyez un de vos hommes ramasser ce brasero pour le déplacer
        "D\x84placez maintenant ce brasero pour \x84tendre votre territoire, mais pas trop loin",  // Déplacez maintenant ce brasero pour étendre votre territoire, mais pas trop loin
        "Type de maison",
        "\x95tat de la maison",  // État de la maison
        "Solidit\x84 du b\x82timent",  // Solidité du bâtiment
        "Type de locataire occupant la maison",
        "Niveau de stress du locataire",
        "Type d'enfants \x84lev\x84s par le locataire",  // Type d'enfants élevés par le locataire
        "Montant du loyer pay\x84",  // Montant du loyer payé
        "Temps avant le prochain enfant",
        "L'ordinateur de {P} s'est d\x84" "connect\x84 de la partie.",  // L'ordinateur de {P} s'est déconnecté de la partie.
        "Jouer la d\x84mo",  // Jouer la démo
        "Fonction absente de la version de d\x84monstration",  // Fonction absente de la version de démonstration
    },
    {  // German
        "Tutorial spielen",
        "Spiel starten",
        "Start letzte Mission...",
        " ist beigetreten",
        " hat das Spiel verlassen",
        "Lass einen deiner M\x83nner diesen Feuerkorb aufheben und wegtragen",  // Lass einen deiner Männer diesen Feuerkorb aufheben und wegtragen
        "Trag den Feuerkorb jetzt woandershin, um dein Revier zu vergr\x8F\x9A" "ern, aber nicht zu weit",  // Trag den Feuerkorb jetzt woandershin, um dein Revier zu vergrößern, aber nicht zu weit
        "Art des Hauses",
        "Zustand des Hauses",
        "Stabilit\x83t des Geb\x83udes",  // Stabilität des Gebäudes
        "Art der Mieter im Haus",
        "Stresspegel der Mieter",
        "Art der Kinder, die die Mieter gro\x9Aziehen",  // Art der Kinder, die die Mieter großziehen
        "H\x8Fhe der gezahlten Miete",  // Höhe der gezahlten Miete
        "Zeit bis zum n\x83" "chsten Kind",  // Zeit bis zum nächsten Kind
        "Der Computer von {P} hat die Verbindung zum Spiel verloren.",
        "Demo spielen",
        "In der Demoversion nicht verf\x93gbar",  // In der Demoversion nicht verfügbar
    },
    {  // Italian
        "Avvia il tutorial",
        "Gioca una partita",
        "Inizio ultima missione...",
        " si \x85 unito alla partita",  //  si è unito alla partita
        " ha lasciato la partita",
        "Manda uno dei tuoi uomini a raccogliere questo braciere per spostarlo",
        "Ora sposta il braciere altrove per estendere il tuo territorio, ma non troppo lontano",
        "Tipo di casa",
        "Condizioni della casa",
        "Solidit\x81 dell'edificio",  // Solidità dell'edificio
        "Tipo di inquilino della casa",
        "Livello di stress dell'inquilino",
        "Tipo di figli cresciuti dall'inquilino",
        "Importo dell'affitto pagato",
        "Tempo fino al prossimo figlio",
        "Il computer di {P} si \x85 disconnesso dalla partita.",  // Il computer di {P} si è disconnesso dalla partita.
        "Gioca la demo",
        "Funzione non disponibile nella versione demo",
    },
    {  // Spanish
        "Jugar el tutorial",
        "Jugar una partida",
        "Inicio \x90ltima misi\x8Cn jugada...",  // Inicio última misión jugada...
        " se ha unido a la partida",
        " ha abandonado la partida",
        "Usa a uno de tus hombres para recoger este brasero y moverlo",
        "Ahora lleva este brasero a otro sitio para ampliar tu territorio, pero no muy lejos",
        "Tipo de casa",
        "Estado de la casa",
        "Solidez del edificio",
        "Tipo de inquilino de la casa",
        "Nivel de estr\x84s del inquilino",  // Nivel de estrés del inquilino
        "Tipo de hijos que cr\x88" "a el inquilino",  // Tipo de hijos que cría el inquilino
        "Importe del alquiler pagado",
        "Tiempo hasta el pr\x8Cximo hijo",  // Tiempo hasta el próximo hijo
        "El ordenador de {P} se ha desconectado de la partida.",
        "Jugar la demo",
        "Funci\x8Cn no disponible en la versi\x8Cn de demostraci\x8Cn",  // Función no disponible en la versión de demostración
    },
};
// clang-format on
