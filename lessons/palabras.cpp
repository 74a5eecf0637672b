/*
 * Holds the drill's vocabulary as UTF-8 literals and hands it out as Windows-1252 strings, one
 * byte to a character. The array is read only by palabras(), which converts it on the first call
 * and returns that same vector from then on. practicapara passes the vector to teclasdebiles,
 * which takes a key as weak only if some word contains its character, and then to textopractica,
 * which builds the exercise from the words. The list therefore decides both which keys can be
 * drilled and what text can come out: with small letters alone here, no capital, digit or space
 * can be chosen.
 */
#include "lessons/palabras.h"

#include "texto/texto1252.h"

namespace {

// UTF-8 here, converted once.
constexpr const char* lista[] = {
    "de",         "la",        "que",       "el",        "en",         "los",         "se",
    "del",        "las",       "por",       "un",        "con",        "no",          "una",
    "su",         "para",      "es",        "al",        "lo",         "como",        "más",
    "pero",       "sus",       "le",        "ya",        "o",          "fue",         "este",
    "ha",         "sí",        "porque",    "esta",      "son",        "entre",       "está",
    "cuando",     "muy",       "sin",       "sobre",     "ser",        "tiene",       "también",
    "me",         "hasta",     "hay",       "donde",     "han",        "quien",       "están",
    "estado",     "desde",     "todo",      "nos",       "durante",    "estados",     "todos",
    "uno",        "les",       "ni",        "contra",    "otros",      "fueron",      "ese",
    "eso",        "había",     "ante",      "ellos",     "esto",       "antes",       "algunos",
    "qué",        "unos",      "yo",        "otro",      "otras",      "otra",        "él",
    "tanto",      "esa",       "estos",     "mucho",     "quienes",    "nada",        "muchos",
    "cual",       "sea",       "poco",      "ella",      "estar",      "haber",       "estas",
    "algunas",    "algo",      "nosotros",  "casa",      "mesa",       "silla",       "puerta",
    "ventana",    "libro",     "papel",     "lápiz",     "árbol",      "río",         "mar",
    "sol",        "luna",      "cielo",     "tierra",    "fuego",      "agua",        "aire",
    "perro",      "gato",      "caballo",   "pájaro",    "pez",        "vaca",        "oveja",
    "cerdo",      "ratón",     "conejo",    "zorro",     "lobo",       "oso",         "tigre",
    "león",       "jirafa",    "cebra",     "mono",      "rana",       "araña",       "niño",
    "niña",       "año",       "señor",     "señora",    "mañana",     "pequeño",     "montaña",
    "compañero",  "sueño",     "español",   "baño",      "diseño",     "enseñar",     "caña",
    "uña",        "leña",      "dueño",     "otoño",     "cumpleaños", "señal",       "añadir",
    "bañar",      "soñar",     "daño",      "extraño",   "tamaño",     "peña",        "piña",
    "niñez",      "pañuelo",   "cañón",     "sueños",    "kilo",       "kilómetro",   "koala",
    "kiosco",     "karate",    "kayak",     "kiwi",      "web",        "wifi",        "sándwich",
    "whisky",     "examen",    "éxito",     "texto",     "taxi",       "próximo",     "máximo",
    "sexto",      "oxígeno",   "explicar",  "exacto",    "extra",      "zapato",      "zorra",
    "azul",       "luz",       "paz",       "vez",       "voz",        "cruz",        "lápices",
    "raíz",       "nariz",     "feliz",     "actriz",    "marzo",      "corazón",     "razón",
    "plaza",      "cabeza",    "pizza",     "taza",      "zanahoria",  "jamón",       "jardín",
    "joven",      "juego",     "jugar",     "jefe",      "ojo",        "hijo",        "mejor",
    "viaje",      "reloj",     "caja",      "bajo",      "rojo",       "hoja",        "abeja",
    "oreja",      "queso",     "quince",    "química",   "quizá",      "parque",      "pequeña",
    "aquí",       "máquina",   "esquina",   "bosque",    "guerra",     "guitarra",    "pingüino",
    "cigüeña",    "vergüenza", "bilingüe",  "agüero",    "antigüedad", "lingüística", "camión",
    "canción",    "acción",    "nación",    "lección",   "estación",   "avión",       "corazones",
    "música",     "médico",    "público",   "rápido",    "último",     "página",      "teléfono",
    "número",     "sábado",    "miércoles", "lámpara",   "plátano",    "pájaros",     "cómodo",
    "tímido",     "árboles",   "fácil",     "difícil",   "útil",       "café",        "después",
    "inglés",     "francés",   "bebé",      "pie",       "días",       "país",        "maíz",
    "oído",       "reír",      "leído",     "baúl",      "búho",       "tú",          "mí",
    "allá",       "sofá",      "mamá",      "papá",      "jamás",      "detrás",      "además",
    "autobús",    "menú",      "perú",      "cebú",      "tabú",       "champú",      "bambú",
    "ñu",         "verde",     "blanco",    "negro",     "amarillo",   "gris",        "rosa",
    "marrón",     "naranja",   "morado",    "grande",    "bueno",      "malo",        "nuevo",
    "viejo",      "alto",      "largo",     "corto",     "ancho",      "fuerte",      "débil",
    "rico",       "pobre",     "limpio",    "sucio",     "frío",       "caliente",    "dulce",
    "salado",     "amargo",    "tarde",     "noche",     "semana",     "mes",         "hora",
    "minuto",     "segundo",   "tiempo",    "vida",      "mundo",      "ciudad",      "pueblo",
    "calle",      "camino",    "puente",    "tren",      "barco",      "coche",       "bicicleta",
    "escuela",    "maestro",   "alumno",    "clase",     "tarea",      "pregunta",    "respuesta",
    "palabra",    "letra",     "teclado",   "tecla",     "dedo",       "mano",        "brazo",
    "pierna",     "espalda",   "boca",      "diente",    "lengua",     "pelo",        "trabajo",
    "dinero",     "precio",    "tienda",    "mercado",   "comida",     "pan",         "leche",
    "huevo",      "carne",     "arroz",     "fruta",     "manzana",    "pera",        "uva",
    "limón",      "fresa",     "tomate",    "patata",    "cebolla",    "ajo",         "sal",
    "aceite",     "vino",      "cerveza",   "zumo",      "té",         "hablar",      "comer",
    "beber",      "dormir",    "vivir",     "correr",    "andar",      "saltar",      "nadar",
    "leer",       "escribir",  "cantar",    "bailar",    "pensar",     "querer",      "poder",
    "hacer",      "decir",     "ir",        "venir",     "ver",        "dar",         "saber",
    "llegar",     "pasar",     "deber",     "poner",     "parecer",    "quedar",      "creer",
    "llevar",     "dejar",     "seguir",    "encontrar", "llamar",     "tener",       "sentir",
    "volver",     "tomar",     "conocer",   "mirar",     "contar",     "empezar",     "esperar",
    "buscar",     "existir",   "entrar",    "trabajar",  "recibir",    "recordar",    "terminar",
    "permitir",   "aparecer",  "conseguir", "comenzar",  "servir",     "sacar",       "necesitar",
    "mantener",   "resultar",  "caer",      "cambiar",   "presentar",  "crear",       "abrir",
    "considerar", "oír",       "acabar",    "convertir", "ganar",      "formar",      "traer",
    "partir",     "morir",     "aceptar",   "realizar",  "suponer",    "comprender",  "lograr",
    "preguntar",  "tocar",     "reconocer", "estudiar",  "alcanzar",   "nacer",       "dirigir",
    "utilizar",   "pagar",     "ayudar",    "gustar",    "escuchar",   "cumplir",     "ofrecer",
    "descubrir",  "levantar",  "intentar",  "usar",      "decidir",    "repetir",     "olvidar",
    "valer",      "comprar",   "subir",     "viajar",    "vender",     "fumar",       "volar",
    "vaso",       "vivo",      "vuelo",     "vela",      "villa",      "valle",       "vapor",
    "bebida",     "bombilla",  "burbuja",   "fútbol",    "fiesta",     "flor",        "foto",
    "fácilmente", "familia",   "hermano",   "hermana",   "humo",       "hielo",       "hambre",
    "hola",       "adiós",     "gracias",   "yate",      "yema",       "yogur",       "ayer",
    "mayo",       "playa",     "rayo",      "llave",     "lluvia",     "pollo",       "gallina",
    "ardilla",    "pasillo",   "cuchillo",
};

}  // namespace

// The order and the entries themselves matter to the drill. Where two words score alike,
// textopractica's stable sort keeps the earlier one ahead, and its short filler is the first of
// the shortest that fit: "o", or, when o is weak, the first two-letter word whose own first letter
// is not weak, "de" being the earliest. An empty entry would win that search and leave two spaces
// in a row, and a word listed twice would be twice as likely to be drawn when the text is filled
// up to its shortest length.
const std::vector<std::string>& palabras() {
    // A static local is set up once, when control first reaches it, and the language makes other
    // threads wait while that runs. If the conversion throws, the static stays unset and the next
    // call starts again. Being const, the vector neither grows nor moves its strings afterwards,
    // which lets textopractica keep pointers to the words while it sorts its choices and builds
    // the text.
    static const std::vector<std::string> convertidas = [] {
        std::vector<std::string> v;
        // Converted here because the drill counts bytes as characters. In UTF-8 the ñ takes two
        // bytes, so "año" would measure 4 where the learner types 3, and teclasdebiles, which
        // looks at one byte at a time, would mark the two halves of ñ as drillable instead of its
        // Windows-1252 code, 241.
        for (const char* p : lista) v.push_back(a1252(p));
        // The local vector becomes the static without a copy of its strings, and no caller sees
        // the list half converted.
        return v;
    }();
    // practicapara calls this twice and gets the same vector both times, so the words that let a
    // key count as weak are the very ones that then drill it.
    return convertidas;
}
