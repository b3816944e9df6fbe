// What the voices say: the spoken samples of the table in five languages, the voice effects,
// and the lines of each language's speech container (taken from the game's own texts).
#include <set>
#include <stdexcept>
#include <string>

#include "city/level_tables.h"
#include "tools/gen_sounds_internal.h"
#include "tools/gen_texts_table.h"

namespace tools {

// Holds the wording of the speech samples and builds the line list for the speech containers. The
// two tables are plain constant data, read through the counts beside them. ContainerLines gathers
// its lines from the level table, the map table and a short fixed list, passing each stem and text
// id to AddText, which looks the text up with FindText and strips it with Sayable. A set of stems
// already taken is shared by those calls, so the order of the sources decides which wording a
// repeated stem gets. Wherever words are held per language, the index is the position in this
// voice array.
const char* const kSpeechVoices[kSpeechLanguages] = {"en-us", "fr", "de", "it", "es"};

// The five wordings of a row must stay in the order of kSpeechVoices: English, French, German,
// Italian, Spanish. Leaving one out still compiles, but shifts the later ones forward and leaves a
// null pointer at the end. The pitch is shared by all five languages, so SLGAN1 has 30 in each of
// them.
const SpokenRow kSpokenRows[] = {
    {"ARREST", {"You're under arrest!", "Vous êtes en état d'arrestation !", "Sie sind verhaftet!", "Sei in arresto!", "¡Queda detenido!"}, 35},
    {"ATWOR1", {"Take that!", "Prends ça !", "Nimm das!", "Prendi questo!", "¡Toma esto!"}, 45},
    {"ATFIX1", {"Let's sort this out.", "On va régler ça.", "Das regeln wir.", "Sistemiamo la cosa.", "Vamos a arreglar esto."}, 40},
    {"ATGAN1", {"You're going down!", "Tu vas tomber !", "Du bist erledigt!", "Sei finito!", "¡Estás acabado!"}, 30},
    {"ATTENM", {"Get off my property!", "Sortez de chez moi !", "Runter von meinem Grundstück!", "Fuori da casa mia!", "¡Fuera de mi casa!"}, 50},
    {"ATTENF", {"Leave me alone!", "Laissez-moi tranquille !", "Lass mich in Ruhe!", "Lasciami in pace!", "¡Déjame en paz!"}, 85},
    {"ATCOU1", {"Come on then!", "Viens par là !", "Komm doch her!", "Fatti sotto!", "¡Ven aquí!"}, 55},
    {"ATCOU2", {"For the family!", "Pour la famille !", "Für die Familie!", "Per la famiglia!", "¡Por la familia!"}, 60},
    {"ATSABO", {"Boom time!", "Ça va sauter !", "Gleich knallt es!", "Adesso salta!", "¡Va a explotar!"}, 65},
    {"ATGHOS", {"Boo! Be gone!", "Bouh ! Disparais !", "Buh! Verschwinde!", "Bu! Sparisci!", "¡Bu! ¡Fuera!"}, 20},
    {"ATGRO1", {"Charge!", "À l'attaque !", "Angriff!", "All'attacco!", "¡Al ataque!"}, 40},
    {"ATGRO2", {"Get them, lads!", "Attrapez-les, les gars !", "Schnappt sie euch, Jungs!", "Prendeteli, ragazzi!", "¡A por ellos, chicos!"}, 35},
    {"MVWOR1", {"On my way.", "J'y vais.", "Bin unterwegs.", "Sto andando.", "Voy para allá."}, 45},
    {"MVFIX1", {"Right you are.", "Entendu.", "Geht klar.", "Va bene.", "Entendido."}, 40},
    {"MVGAN1", {"Consider it done.", "C'est comme si c'était fait.", "Wird erledigt.", "Consideralo fatto.", "Dalo por hecho."}, 30},
    {"MVTENM", {"Alright, I'm going.", "D'accord, j'y vais.", "Schon gut, ich gehe.", "Va bene, vado.", "Vale, ya voy."}, 50},
    {"MVTENF", {"If I must.", "S'il le faut.", "Wenn es sein muss.", "Se proprio devo.", "Si no hay más remedio."}, 85},
    {"MVCOU1", {"Anything for you, cousin.", "Tout pour toi, cousin.", "Alles für dich, Vetter.", "Tutto per te, cugino.", "Lo que sea, primo."}, 55},
    {"MVCOU2", {"Off I go.", "Je file.", "Ich bin weg.", "Vado subito.", "Allá voy."}, 60},
    {"MVSABO", {"Sneaking in.", "Je me faufile.", "Ich schleiche mich rein.", "Mi intrufolo.", "Me cuelo."}, 65},
    {"MVGHOS", {"Floating along.", "Je flotte.", "Ich schwebe dahin.", "Fluttuo via.", "Voy flotando."}, 20},
    {"MVGRO1", {"Move out!", "En route !", "Abmarsch!", "Muoviamoci!", "¡En marcha!"}, 40},
    {"MVGRO2", {"Let's go!", "Allons-y !", "Los geht's!", "Andiamo!", "¡Vamos!"}, 45},
    {"MVGRO3", {"Follow me!", "Suivez-moi !", "Mir nach!", "Seguitemi!", "¡Seguidme!"}, 35},
    {"MVGRO4", {"Keep together!", "Restez groupés !", "Zusammenbleiben!", "State uniti!", "¡Manteneos juntos!"}, 50},
    {"SLWOR1", {"Yes, boss?", "Oui, patron ?", "Ja, Chef?", "Sì, capo?", "¿Sí, jefe?"}, 45},
    {"SLWOR2", {"Ready for work.", "Prêt à bosser.", "Bereit zur Arbeit.", "Pronto al lavoro.", "Listo para trabajar."}, 50},
    {"SLFIX1", {"What needs fixing?", "Qu'est-ce qu'on répare ?", "Was muss repariert werden?", "Cosa c'è da aggiustare?", "¿Qué hay que arreglar?"}, 40},
    {"SLFIX2", {"Fixer here.", "Le réparateur, présent.", "Der Handwerker ist da.", "Il tecnico è qui.", "Aquí el técnico."}, 42},
    {"SLFIX3", {"Tools ready.", "Outils prêts.", "Werkzeug bereit.", "Attrezzi pronti.", "Herramientas listas."}, 38},
    {"SLFIX4", {"Yes?", "Oui ?", "Ja?", "Sì?", "¿Sí?"}, 44},
    {"SLGAN1", {"What's the job?", "C'est quoi le boulot ?", "Was ist der Job?", "Qual è il lavoro?", "¿Cuál es el trabajo?"}, 30},
    {"SLGAN2", {"Talk to me.", "Je t'écoute.", "Sprich mit mir.", "Dimmi.", "Habla."}, 28},
    {"SLGAN3", {"Who needs a lesson?", "Qui a besoin d'une leçon ?", "Wer braucht eine Lektion?", "Chi ha bisogno di una lezione?", "¿Quién necesita una lección?"}, 32},
    {"SLGAN4", {"Yeah?", "Ouais ?", "Ja, was?", "Allora?", "¿Qué pasa?"}, 26},
    {"SLCOUS", {"Hello, cousin.", "Salut, cousin.", "Hallo, Vetter.", "Ciao, cugino.", "Hola, primo."}, 55},
    {"SLHOOK", {"Hello, darling.", "Bonjour, mon chéri.", "Hallo, Schätzchen.", "Ciao, tesoro.", "Hola, cariño."}, 90},
    {"SLGRO1", {"We're ready.", "On est prêts.", "Wir sind bereit.", "Siamo pronti.", "Estamos listos."}, 40},
    {"SLGRO2", {"Orders?", "Des ordres ?", "Befehle?", "Ordini?", "¿Órdenes?"}, 45},
    {"SLGRO3", {"Standing by.", "À vos ordres.", "Stehen bereit.", "In attesa.", "A la espera."}, 35},
    {"SLGRO4", {"Say the word.", "Dites un mot.", "Ein Wort genügt.", "Basta una parola.", "Usted manda."}, 50},
    {"TKWOR1", {"I'll get it done.", "Je m'en occupe.", "Ich kümmere mich darum.", "Me ne occupo io.", "Yo me encargo."}, 45},
    {"TKFIX1", {"Leave it to me.", "Laissez-moi faire.", "Überlass das mir.", "Lascia fare a me.", "Déjamelo a mí."}, 40},
    {"TKGRO1", {"We're on it.", "On s'en charge.", "Wir sind dran.", "Ci pensiamo noi.", "Estamos en ello."}, 40},
    {"TKGRO2", {"Right away.", "Tout de suite.", "Sofort.", "Subito.", "Enseguida."}, 45},
    {"KLGAN1", {"That's one less.", "Un de moins.", "Einer weniger.", "Uno di meno.", "Uno menos."}, 30},
    {"KLGRO1", {"Job done.", "Travail terminé.", "Erledigt.", "Lavoro fatto.", "Trabajo hecho."}, 40},
};
// The count is taken here because the header declares the array without a size, so sizeof works
// only where the rows are visible. It follows by itself when rows are added or removed.
const size_t kSpokenRowCount = sizeof kSpokenRows / sizeof kSpokenRows[0];

// The two numbers are pitch, then rate; both are ints, so swapping them would go unnoticed by the
// compiler. ATBRUT, for example, has pitch 10 and rate 140.
const VocalEffect kVocalEffects[] = {
    {"LAUGH", "ha ha ha ha haa", 60, 190},  {"OOH1", "ooooh", 55, 120},
    {"OOH3", "oooh!", 80, 140},             {"OUCH1", "ouch!", 45, 170},
    {"OUCH2", "ow, ouch!", 55, 180},        {"OUCH3", "aargh, ouch!", 35, 170},
    {"OW1", "ow!", 50, 170},                {"OW3", "owww!", 70, 150},
    {"SCREAF", "aaaaaaah!", 99, 120},       {"SCREAM", "aaaaaargh!", 40, 120},
    {"ATBRUT", "raaargh! smash!", 10, 140}, {"ATPRST", "Repent, sinner!", 40, 150},
    {"ATHOOD", "Get him!", 30, 180},        {"ATHOOK", "Hey, handsome!", 90, 160},
    {"MVCHLD", "Okay!", 99, 190},           {"MVBRUT", "Hmm. Going.", 10, 130},
    {"MVPRST", "Bless you.", 40, 140},      {"MVHOOD", "Yeah, yeah.", 30, 170},
    {"MVHOOK", "See you, sweetie.", 90, 160}, {"SLNME1", "What do you want?", 35, 170},
    {"SLNME2", "Huh?", 45, 170},            {"SLNMEF", "Who's asking?", 85, 170},
};
const size_t kVocalEffectCount = sizeof kVocalEffects / sizeof kVocalEffects[0];

namespace {

// Searches block by block from the start, so the first row with the id wins. The pointer returned
// leads into the table itself and must not be freed; an unknown id gives nullptr, which the caller
// has to check.
const TextRow* FindText(int id) {
  for (size_t b = 0; b < kTextRowBlockCount; ++b)
    for (size_t i = 0; i < kTextRowBlocks[b].count; ++i)
      if (kTextRowBlocks[b].rows[i].id == id) return &kTextRowBlocks[b].rows[i];
  return nullptr;
}

// The words of a text as they are said: its first paragraph without the printer's marks.
std::string Sayable(const char* text) {
  std::string s = text;
  // The cut has to come before the marks are stripped, since the paragraph break is itself written
  // in brackets and would be gone afterwards. "Pay {x}up[CR][CR]Or else" is first cut to "Pay
  // {x}up" and then becomes "Pay up".
  size_t paragraph = s.find("[CR][CR]");
  if (paragraph != std::string::npos) s.resize(paragraph);
  std::string out;
  int depth = 0;
  for (char c : s) {
    // Square and curly brackets share one depth counter, so nested marks are dropped whole, but
    // the kinds are not matched against each other. A closing bracket at depth 0 falls through to
    // the last branch and is kept as text; an opening one that is never closed drops everything
    // after it.
    if (c == '[' || c == '{') ++depth;
    else if ((c == ']' || c == '}') && depth > 0) --depth;
    else if (depth == 0) out += c;
  }
  return out;
}

void AddText(std::vector<SpeechLine>& lines, std::set<std::string>& seen, const std::string& stem,
             int textId) {
  // The order of these tests matters: the empty check guards stem[0], and the insert comes last so
  // that only usable stems are recorded. A stem seen before is left with its first wording, and
  // its new text id is not even looked up.
  if (stem.empty() || stem[0] == '?' || !seen.insert(stem).second) return;
  const TextRow* row = FindText(textId);
  // A stem whose text id is not in the table stops the whole build with an exception, such as "no
  // text 472 for L_BANK", rather than yielding a line without words.
  if (!row) throw std::invalid_argument("no text " + std::to_string(textId) + " for " + stem);
  SpeechLine line{stem, {}};
  // Copies by index, so the text table's columns must follow the same language order as
  // kSpeechVoices.
  for (int l = 0; l < kSpeechLanguages; ++l) line.words[l] = Sayable(row->words[l]);
  lines.push_back(line);
}

}  // namespace

std::vector<SpeechLine> ContainerLines() {
  std::vector<SpeechLine> lines;
  std::set<std::string> seen;
  // This line carries its own wording instead of a text id, so it is pushed directly and does not
  // pass through AddText or Sayable.
  lines.push_back({"V_END", {"Congratulations! Kestrav is yours, from the docks to the hills.",
                             "Félicitations ! Kestrav est à vous, des docks aux collines.",
                             "Glückwunsch! Kestrav gehört dir, von den Docks bis zu den Hügeln.",
                             "Congratulazioni! Kestrav è tua, dal porto alle colline.",
                             "¡Enhorabuena! Kestrav es tuya, de los muelles a las colinas."}});
  // Because the direct push bypassed the set, the stem is recorded by hand; without this, a table
  // row with the same stem would add a second V_END.
  seen.insert("V_END");
  for (const LevelRecord& level : LevelTable) AddText(lines, seen, level.voiceStem, level.briefingText);
  // Each map offers two stems, and stem k belongs to intro text k. Stems already taken by a level
  // are skipped here.
  for (const MapRecord& map : MapTable)
    for (int k = 0; k < 2; ++k) AddText(lines, seen, map.voiceStems[k], map.introTexts[k]);
  // Stems that are paired with their text ids here rather than in a table. Each id must exist in
  // the text table, or AddText throws.
  const std::pair<const char*, int> ends[] = {
      {"L_BANK", 472}, {"L_NOHQ", 473}, {"L_TAX", 474}, {"L_FAIL", 476}, {"L_XDON", 475}};
  for (const auto& [stem, text] : ends) AddText(lines, seen, stem, text);
  // The lines stand in the order they were added: V_END, levels, maps, then the fixed list, with
  // each stem present once.
  return lines;
}

}  // namespace tools
