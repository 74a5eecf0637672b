/*
 * Serves the explanation pages of the typing lessons: a text for each page and, on some of them,
 * an arrow and a square that mark a finger and its key. The pages are written as rows of one
 * constant table, and paginas() turns them, when first called, into one vector of pages per lesson
 * with the text already converted. From then on that result is only read. Lessons count from 1 and
 * pages from 0. A caller should take the count from numpaginas before asking paginaexplicacion for
 * a page, because only the former checks the lesson number.
 */
#include "explain/catalogo.h"

#include <array>
#include <string_view>
#include <vector>

#include "lessons/catalogo.h"
#include "texto/texto1252.h"

namespace {

// Where the arrow stands to point at each fingertip of the hand pictures.
constexpr Punto meniqueizquierdo{8, 96};
// From the little finger to the thumb, the first coordinate of the left hand rises: 8, 24, 48, 72,
// 112. A point belongs to the finger and not to a key, so changing this one moves the arrow on the
// ring-finger pages of lessons 1, 4, 7 and 15 together.
constexpr Punto anularizquierdo{24, 72};
// Used for d, e, c and 3 in lessons 1, 4, 7 and 15. Its second coordinate, 56, is shared with the
// index finger, so the two arrows differ only in the first.
constexpr Punto corazonizquierdo{48, 56};
// The index finger serves more than one key in a row, so several pages share this arrow and change
// only the square: in lesson 15 the keys 4, 5 and 6 have squares at 192, 205 and 219 on the same
// line.
constexpr Punto indiceizquierdo{72, 56};
// Besides lesson 1, this marks the space bar in lessons 5, 8 and 16, which train the right hand:
// the space is pressed by the thumb of the hand that is not typing the letters.
constexpr Punto pulgarizquierdo{112, 88};
// Each right-hand point has the same second coordinate as its left-hand partner, but the first is
// not an exact mirror: the pairs add up to 464, 464, 470, 465 and 462 from little finger to thumb.
// One hand therefore can't be worked out from the other by a single subtraction. This point also
// serves the right shift key in lesson 12 and the accent key in lesson 13.
constexpr Punto meniquederecho{456, 96};
// In lesson 16 this is the first finger marked, for the 0, because the little finger has no digit
// to press there. It also serves l, o and the full stop in lessons 2, 5 and 8.
constexpr Punto anularderecho{440, 72};
// Used for k, i, the comma and 9 in lessons 2, 5, 8 and 16.
constexpr Punto corazonderecho{422, 56};
// Shared by two pages in each of lessons 5, 8 and 16: u and y, m and n, 8 and 7. In lesson 2 it
// marks j only, and the reach to h is told in the text of the last page without marks.
constexpr Punto indicederecho{393, 56};
// Marks the space bar in lesson 2 and in the left-hand lessons 4, 7 and 15, each time with the
// square at {235, 227}. The left thumb's square lies further left on the same bar, at 206 or, in
// lesson 16, at 217.
constexpr Punto pulgarderecho{350, 88};

// An empty optional means that the page has no marks, which differs from marks placed at {0, 0}.
// Opening and closing pages mostly use it, but not by rule: lesson 13 has marks on its very first
// page.
constexpr std::optional<MarcasPagina> sinmarcas;

// The arrow on a finger and the square on the key that finger presses.
constexpr std::optional<MarcasPagina> marcas(Punto flecha, Punto cuadro) {
    // Both arguments are of the same type, so swapping them would still compile and would put the
    // arrow on the keyboard and the square on the hand. For example, marcas(anularizquierdo, {178,
    // 202}) gives the arrow {24, 72} and the square {178, 202} for the key s. Squares of keys in
    // one row share the second coordinate: 177 for the digits, 189, 202 and 215 for the three
    // letter rows, and 227 for the space bar.
    return MarcasPagina{flecha, cuadro};
}

// One page as it is written in the table. The rows are brace-initialised by position, so the order
// of these members must match the order of the values in each row. The members are kept to types
// that can be constant expressions, which lets the whole table be constexpr; the converted strings
// are made later, in paginas().
struct Fila {
    // Counts from 1 and must not exceed numlecciones, because paginas() takes one away and uses
    // the result as an array index with no check of its own.
    std::int32_t leccion;
    // Numbers within a lesson should run on from 0 without gaps. A skipped number would leave a
    // default, empty page that numpaginas still counts, and a repeated one would make the later
    // row replace the earlier.
    std::int32_t pagina;  // 0-based
    // Arrow and square come together or not at all: a row has no way to give just one of them.
    std::optional<MarcasPagina> marcas;
    // Only a view, which is sound because it looks at string literals that live as long as the
    // program. The conversion changes lengths: ñ takes two bytes here and one in Windows-1252, so
    // sizes measured on this text do not hold for the page. New text should keep to characters
    // that Windows-1252 has.
    std::string_view texto;  // UTF-8 here; the program holds it in Windows-1252
};

// Rows stay whole, one page to a line, so that the table reads page by page. Spellings and
// trailing blanks belong to the texts: keep them as they are.
// clang-format off
constexpr Fila filas[] = {
    // Lesson 1: the left hand on the home row.
    {1, 0, sinmarcas, "En esta primera lección vamos a aprender a situar la mano izquierda para teclear las primeras letras del teclado. Para realizar este ejercicio debes situar la mano izquierda sobre la fila central del teclado de la sigiente manera."},
    {1, 1, marcas(meniqueizquierdo, {165, 202}), "Pon el dedo meñique (el que esta apuntado por la flecha) sobre la tecla a (marcada en rojo)."},
    {1, 2, marcas(anularizquierdo, {178, 202}), "El dedo anular (el que esta apuntado por la flecha) sobre la tecla s (marcada en rojo)"},
    {1, 3, marcas(corazonizquierdo, {191, 202}), "El dedo corazón (el que esta apuntado por la flecha) sobre la tecla d (marcada en rojo)"},
    {1, 4, marcas(indiceizquierdo, {206, 202}), "El dedo índice (el que esta apuntado por la flecha) sobre la tecla f (marcada en rojo)"},
    {1, 5, marcas(pulgarizquierdo, {206, 227}), "El dedo pulgar (el que esta apuntado por la flecha) sobre la tecla espaciadora (marcada en rojo), lo más recogido posible, ya que sobre esta tecla deberan situarse los dedos de ambas manos en futuras lecciones."},
    {1, 6, sinmarcas, "El ejercicio a realizar es teclear varias veces el patrón asdfgf para ello y tal como tienes colocada la mano izquierda simplemente tienes que pulsar la tecla correspondiente, teniendo en cuenta que..."},
    {1, 7, sinmarcas, "para pulsar la tecla g debes desplazar ligeramente el dedo que utilizas para pulsar la f y una vez pulsada retornarlo a su lugar para que descanse sobre la letra f. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 2: the right hand on the home row.
    {2, 0, sinmarcas, "En esta segunda lección vamos a aprender a situar la mano derecha para teclear. Para realizar este ejercicio debes situar la mano derecha sobre la fila central del teclado de la sigiente manera."},
    {2, 1, marcas(meniquederecho, {287, 202}), "Pon el dedo meñique (el que esta apuntado por la flecha) sobre la tecla ñ (marcada en rojo)."},
    {2, 2, marcas(anularderecho, {274, 202}), "El dedo anular (el que esta apuntado por la flecha) sobre la tecla l (marcada en rojo)"},
    {2, 3, marcas(corazonderecho, {260, 202}), "El dedo corazón (el que esta apuntado por la flecha) sobre la tecla k (marcada en rojo)"},
    {2, 4, marcas(indicederecho, {247, 202}), "El dedo índice (el que esta apuntado por la flecha) sobre la tecla j (marcada en rojo)"},
    {2, 5, marcas(pulgarderecho, {235, 227}), "El dedo pulgar (el que esta apuntado por la flecha) sobre la tecla espaciadora (marcada en rojo), lo más recogido posible, ya que sobre esta tecla deberan situarse los dedos de ambas manos en futuras lecciones."},
    {2, 6, sinmarcas, "El ejercicio a realizar es teclear varias veces el patrón ñlkjhj para ello y tal como tienes colocada la mano derecha simplemente tienes que pulsar la tecla correspondiente, teniendo en cuenta que..."},
    {2, 7, sinmarcas, "para pulsar la tecla h debes desplazar ligeramente el dedo que utilizas para pulsar la j y una vez pulsada retornarlo a su lugar para que descanse sobre la letra j. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 3: both hands on the home row.
    {3, 0, sinmarcas, "En esta tercera lección vamos a utilizar ya las dos manos para poder teclear todas las letras de la fila central del teclado. Para realizar este ejercicio debes colocar las manos de la forma que ya conoces (o debieras conocer). "},
    {3, 1, sinmarcas, "Recuerda que la barra espaciadora se ha de pulsar con el dedo pulgar (gordo) correspondiente a la mano contraria que ha sido la última en pulsar una letra. "},
    {3, 2, sinmarcas, "Así en esta lección si pulsas la letra 'f' debes pulsar el espacio con la mano derecha y si pulsas la letra 'j' lo debes pulsar con la mano izquierda. "},
    {3, 3, sinmarcas, "Si le resulta pesado el ejercicio no se desanime, una vez conozca el teclado completamente ya podrá realizar ejercicios más amenos. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 4: the upper row, left hand.
    {4, 0, sinmarcas, "Ahora veremos la fila superior del teclado con la mano izquierda. Situa la mano izquierda en la fila central como ya conoces y desde hay desplaza cada dedo a la tecla correspondiente, regresándolo luego a su posición inicial."},
    {4, 1, sinmarcas, "Coloca también la mano derecha sobre la fila central como ya conoces. De esta forma podrás pulsar la barra espaciadora correctemente."},
    {4, 2, marcas(meniqueizquierdo, {159, 189}), "Desplaza el dedo meñique (el que esta apuntado por la flecha) desde la tecla a hasta la q (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {4, 3, marcas(anularizquierdo, {172, 189}), "Desplaza el dedo anular (el que esta apuntado por la flecha) desde la tecla s hasta la w (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {4, 4, marcas(corazonizquierdo, {186, 189}), "Desplaza el dedo corazón (el que esta apuntado por la flecha) desde la tecla d hasta la e (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {4, 5, marcas(indiceizquierdo, {200, 189}), "Desplaza el dedo indice (el que esta apuntado por la flecha) desde la tecla f hasta la r (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {4, 6, marcas(indiceizquierdo, {213, 189}), "Igualmente utilizamos el dedo indice (el que esta apuntado por la flecha) para pulsar la tecla t (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {4, 7, marcas(pulgarderecho, {235, 227}), "El dedo pulgar de la mano derecha (el que esta apuntado por la flecha) es el que utilizaremos para pulsar el espacio."},
    {4, 8, sinmarcas, "El ejercicio a realizar es teclear varias veces el patrón qwertr para ello simplemente debes tener en cuenta que la mano siempre debe descansar sobre la fila central del teclado. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 5: the upper row, right hand.
    {5, 0, sinmarcas, "Seguimos con la fila superior del teclado, ahora con la mano derecha. Situa la mano derecha en la fila central como ya conoces y desde hay desplaza cada dedo a la tecla correspondiente, regresándolo luego a su posición inicial."},
    {5, 1, sinmarcas, "Coloca también la mano izquierda sobre la fila central como ya conoces. De esta forma podrás pulsar la barra espaciadora correctemente."},
    {5, 2, marcas(meniquederecho, {281, 189}), "Desplaza el dedo meñique (el que esta apuntado por la flecha) desde la tecla ñ hasta la p (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {5, 3, marcas(anularderecho, {268, 189}), "Desplaza el dedo anular (el que esta apuntado por la flecha) desde la tecla l hasta la o (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {5, 4, marcas(corazonderecho, {254, 189}), "Desplaza el dedo corazón (el que esta apuntado por la flecha) desde la tecla k hasta la i (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {5, 5, marcas(indicederecho, {241, 189}), "Desplaza el dedo indice (el que esta apuntado por la flecha) desde la tecla j hasta la u (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {5, 6, marcas(indicederecho, {227, 189}), "Igualmente utilizamos el dedo indice (el que esta apuntado por la flecha) para pulsar la tecla y (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {5, 7, marcas(pulgarizquierdo, {206, 227}), "El dedo pulgar de la mano izquierda (el que esta apuntado por la flecha) es el que utilizaremos para pulsar el espacio."},
    {5, 8, sinmarcas, "El ejercicio a realizar es teclear varias veces el patrón poiuyu para ello simplemente debes tener en cuenta que la mano siempre debe descansar sobre la fila central del teclado. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 6: the upper row, both hands.
    {6, 0, sinmarcas, "En esta lección vamos a utilizar las dos manos para poder teclear todas las letras de la fila superior del teclado. Para realizar este ejercicio debes colocar las manos sobre la fila central y desplazarlas para pulsar las teclas adecuadas. "},
    {6, 1, sinmarcas, "Recuerda que la barra espaciadora se ha de pulsar con el dedo pulgar (gordo) correspondiente a la mano contraria que ha sido la última en pulsar una letra. "},
    {6, 2, sinmarcas, "Así en esta lección si pulsas la letra 'r' debes pulsar el espacio con la mano derecha y si pulsas la letra 'u' lo debes pulsar con la mano izquierda. "},
    {6, 3, sinmarcas, "Además recuerda que nunca debes dejar las manos o algún dedo en la fila superior, siempre las tienes que retornar a la fila central. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 7: the lower row, left hand.
    {7, 0, sinmarcas, "Ahora veremos la fila inferior del teclado con la mano izquierda. Situa la mano izquierda en la fila central como ya conoces y desde hay desplaza cada dedo a la tecla correspondiente, regresándolo luego a su posición inicial."},
    {7, 1, sinmarcas, "Coloca también la mano derecha sobre la fila central como ya conoces. De esta forma podrás pulsar la barra espaciadora correctemente."},
    {7, 2, marcas(meniqueizquierdo, {171, 215}), "Desplaza el dedo meñique (el que esta apuntado por la flecha) desde la tecla a hasta la z (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {7, 3, marcas(anularizquierdo, {184, 215}), "Desplaza el dedo anular (el que esta apuntado por la flecha) desde la tecla s hasta la x (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {7, 4, marcas(corazonizquierdo, {198, 215}), "Desplaza el dedo corazón (el que esta apuntado por la flecha) desde la tecla d hasta la c (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {7, 5, marcas(indiceizquierdo, {211, 215}), "Desplaza el dedo indice (el que esta apuntado por la flecha) desde la tecla f hasta la v (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {7, 6, marcas(indiceizquierdo, {225, 215}), "Igualmente utilizamos el dedo indice (el que esta apuntado por la flecha) para pulsar la tecla b (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {7, 7, marcas(pulgarderecho, {235, 227}), "El dedo pulgar de la mano derecha (el que esta apuntado por la flecha) es el que utilizaremos para pulsar el espacio."},
    {7, 8, sinmarcas, "El ejercicio a realizar es teclear varias veces el patrón zxcvbv para ello simplemente debes tener en cuenta que la mano siempre debe descansar sobre la fila central del teclado. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 8: the lower row, right hand.
    {8, 0, sinmarcas, "Seguimos con la fila inferior del teclado, ahora con la mano derecha. Situa la mano derecha en la fila central como ya conoces y desde hay desplaza cada dedo a la tecla correspondiente, regresándolo luego a su posición inicial."},
    {8, 1, sinmarcas, "Coloca también la mano izquierda sobre la fila central como ya conoces. De esta forma podrás pulsar la barra espaciadora correctemente."},
    {8, 2, marcas(meniquederecho, {293, 215}), "Desplaza el dedo meñique (el que esta apuntado por la flecha) desde la tecla ñ hasta la - (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {8, 3, marcas(anularderecho, {280, 215}), "Desplaza el dedo anular (el que esta apuntado por la flecha) desde la tecla l hasta la . (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {8, 4, marcas(corazonderecho, {266, 215}), "Desplaza el dedo corazón (el que esta apuntado por la flecha) desde la tecla k hasta la , (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {8, 5, marcas(indicederecho, {253, 215}), "Desplaza el dedo indice (el que esta apuntado por la flecha) desde la tecla j hasta la m (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {8, 6, marcas(indicederecho, {239, 215}), "Igualmente utilizamos el dedo indice (el que esta apuntado por la flecha) para pulsar la tecla n (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {8, 7, marcas(pulgarizquierdo, {206, 227}), "El dedo pulgar de la mano izquierda (el que esta apuntado por la flecha) es el que utilizaremos para pulsar el espacio."},
    {8, 8, sinmarcas, "El ejercicio a realizar es teclear varias veces el patrón -.,mnm para ello simplemente debes tener en cuenta que la mano siempre debe descansar sobre la fila central del teclado. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 9: the lower row, both hands.
    {9, 0, sinmarcas, "En esta lección vamos a utilizar las dos manos para poder teclear todas las letras de la fila inferior del teclado. Para realizar este ejercicio debes colocar las manos sobre la fila central y desplazarlas para pulsar las teclas adecuadas. "},
    {9, 1, sinmarcas, "Recuerda que la barra espaciadora se ha de pulsar con el dedo pulgar (gordo) correspondiente a la mano contraria que ha sido la última en pulsar una letra. "},
    {9, 2, sinmarcas, "Así en esta lección si pulsas la letra 'v' debes pulsar el espacio con la mano derecha y si pulsas la letra 'm' lo debes pulsar con la mano izquierda. "},
    {9, 3, sinmarcas, "Además recuerda que nunca debes dejar las manos o algún dedo en la fila inferior, siempre las tienes que retornar a la fila central. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 10: the whole alphabet.
    {10, 0, sinmarcas, "Muy bien, ya conoces todas las letras del alfabeto pero, ¿sabrías escribirlo?.Intentémoslo. Y recuerde : hablamos español la ñ existe en el alfabeto nuestro."},
    {10, 1, sinmarcas, "Recuerda que debes pulsar las teclas según lo aprendido en las lecciones anteriores. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 11: whole words.
    {11, 0, sinmarcas, "Enhorabuena, ya casi sabes mecanografiar, ¿porqué no probamos a teclear palabras completas para ver de que eres capaz?. Pulsa el botón Iniciar para empezar la lección"},

    // Lesson 12: capitals with the shift keys.
    {12, 0, sinmarcas, "Ahora que ya es capaz de escribir palabras completas y de forma correcta llega la hora de ahondar más en el conocimiento del teclado. Para ello vamos ha empezar una serie de lecciones en las que veremos teclas como las mayusculas, acentos, etc."},
    {12, 1, sinmarcas, "Vayamos por partes, empezaremos con las mayúsculas. Las teclas de mayúsculas se pulsan con el dedo meñique (pequeño)perteneciente a la mano contraria a la que de debe pulsar la letra correspondiente. "},
    {12, 2, marcas(meniquederecho, {310, 215}), "Así por ejemplo si deseas pulsar la A, debes pulsar con el dedo meñique de la mano derecha el botón de mayúsculas y mientras lo mantienes pulsado pulsar con el dedo correspondiente la letra a."},
    {12, 3, marcas(meniqueizquierdo, {155, 215}), "Si por otro lado deseas pulsar la Ñ, debes pulsar con el dedo meñique de la mano izquierda el botón de mayúsculas y mientras lo mantienes pulsado pulsar con el dedo correspondiente la letra ñ."},
    {12, 4, sinmarcas, "Veamos como pones en práctica esos conocimientos con una serie de palabras. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 13: the accent key.
    {13, 0, marcas(meniquederecho, {301, 202}), "Para finalizar con el texto vamos ha aprender como poner el acento. El acento se pulsa con el dedo meñique de la mano derecha, como el resto de letras, una vez pulsado este se vuelve el dedo a su posición inicial."},
    {13, 1, sinmarcas, "En las palabras acentuadas primero se pulsa el acento y luego la letra que lo lleva. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 14: a connected text.
    {14, 0, sinmarcas, "¿Sabes escribir ya correctamente?, vamos a probarlo con un texto haber que tal se te da eso de escribir algo con sentido.Ahora es el momento de conocer lo que has aprendido. Pulsa el botón Iniciar para empezar la lección y suerte."},

    // Lesson 15: the number row, left hand.
    {15, 0, sinmarcas, "En las siguientes lecciones vamos a ver los números. Los números se encuentran en la fila inmediatamente superior a las letras, para ver esta nueva fila seguiremos el método usado para las filas anteriores. "},
    {15, 1, sinmarcas, "Primero veremos la mano izquierda, luego la derecha y finalmente juntaremos las dos. Empezaremos por la mano izquierda y siguiendo el mismo procedimiento usado en las anteriores filas se pulsarán los números. "},
    {15, 2, marcas(meniqueizquierdo, {151, 177}), "Desplaza el dedo meñique (el que esta apuntado por la flecha) desde la tecla a hasta la 1 (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {15, 3, marcas(anularizquierdo, {165, 177}), "Desplaza el dedo anular (el que esta apuntado por la flecha) desde la tecla s hasta la 2 (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {15, 4, marcas(corazonizquierdo, {179, 177}), "Desplaza el dedo corazón (el que esta apuntado por la flecha) desde la tecla d hasta la 3 (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {15, 5, marcas(indiceizquierdo, {192, 177}), "Desplaza el dedo indice (el que esta apuntado por la flecha) desde la tecla f hasta la 4 (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {15, 6, marcas(indiceizquierdo, {205, 177}), "Igualmente utilizamos el dedo indice (el que esta apuntado por la flecha) para pulsar la tecla 5 (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {15, 7, marcas(indiceizquierdo, {219, 177}), "Como novedad utilizamos el dedo indice (el que esta apuntado por la flecha) para pulsar una tercera tecla, la 6 (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {15, 8, marcas(pulgarderecho, {235, 227}), "El dedo pulgar de la mano derecha (el que esta apuntado por la flecha) es el que utilizaremos para pulsar el espacio."},
    {15, 9, sinmarcas, "El ejercicio a realizar es teclear varias veces el patrón 1234565 para ello simplemente debes tener en cuenta que la mano siempre debe descansar sobre la fila central del teclado. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 16: the number row, right hand.
    {16, 0, sinmarcas, "Seguimos con la fila numerica del teclado, ahora con la mano derecha. Situa la mano derecha en la fila central como ya conoces y desde hay desplaza cada dedo a la tecla correspondiente, regresándolo luego a su posición inicial."},
    {16, 1, sinmarcas, "Como novedad en este ejercicio no vamos a utilizar el dedo pequeño, debido a que no es necesario para teclar los números, este se utiliza para teclas especiales. "},
    {16, 2, marcas(anularderecho, {274, 177}), "Desplaza el dedo anular (el que esta apuntado por la flecha) desde la tecla l hasta la 0 (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {16, 3, marcas(corazonderecho, {260, 177}), "Desplaza el dedo corazón (el que esta apuntado por la flecha) desde la tecla k hasta la 9 (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {16, 4, marcas(indicederecho, {246, 177}), "Desplaza el dedo indice (el que esta apuntado por la flecha) desde la tecla j hasta la 8 (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {16, 5, marcas(indicederecho, {232, 177}), "Igualmente utilizamos el dedo indice (el que esta apuntado por la flecha) para pulsar la tecla 7 (marcada en rojo), pulsala y retorna el dedo al sitio de partida. "},
    {16, 6, marcas(pulgarizquierdo, {217, 227}), "El dedo pulgar de la mano izquierda (el que esta apuntado por la flecha) es el que utilizaremos para pulsar el espacio."},
    {16, 7, sinmarcas, "El ejercicio a realizar es teclear varias veces el patrón 09878 para ello simplemente debes tener en cuenta que la mano siempre debe descansar sobre la fila central del teclado. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 17: the number row, both hands.
    {17, 0, sinmarcas, "En esta lección vamos a utilizar las dos manos para poder teclear todas las letras de la fila numerica del teclado. Para realizar este ejercicio debes colocar las manos sobre la fila central y desplazarlas para pulsar las teclas adecuadas. "},
    {17, 1, sinmarcas, "Recuerda que la barra espaciadora se ha de pulsar con el dedo pulgar (gordo) correspondiente a la mano contraria que ha sido la última en pulsar una letra. "},
    {17, 2, sinmarcas, "Así en esta lección si pulsas la tecla 4 debes pulsar el espacio con la mano derecha y si pulsas la tecla 8 lo debes pulsar con la mano izquierda. "},
    {17, 3, sinmarcas, "Además recuerda que nunca debes dejar las manos o algún dedo en la fila superior, siempre las tienes que retornar a la fila central. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 18: dates and the shifted symbols of the number row.
    {18, 0, sinmarcas, "Muy bien, ya eres capaz de escribir números de forma indiscriminada, ¿pero serás capaz de hacerlo con fechas y números con un sentido?. "},
    {18, 1, sinmarcas, "Además en esta práctica se introducen los caracteres especiales que se escriben igual que los números pero con la tecla de mayúsculas pulsada de la misma forma que hacíamos para la letras. "},
    {18, 2, sinmarcas, "Intenta escribir las siguientes fechas y simbolos. Pulsa el botón Iniciar para empezar la lección, si tienes alguna duda puedes volver con el boton <--."},

    // Lesson 19: a further text.
    {19, 0, sinmarcas, "Ahora que ya conoce casi todo el teclado vamos a dedicar las siguientes lecciones a profundizar en las teclas que ya conoce escribiendo texto. Pulsa el botón Iniciar para empezar la lección y suerte."},

    // Lesson 20: the last text.
    {20, 0, sinmarcas, "Muy bien, veo que vas por el buen camino, pronto serás un buen mecanógrafo o mecanógrafa, veamos una última lección. Animo que es la última. Pulsa el botón Iniciar para empezar la lección y suerte."},
};
// clang-format on

using Paginas = std::array<std::vector<PaginaExplicacion>, numlecciones>;

// Gives the pages grouped by lesson, building them from the table on the first call and returning
// the same object on later ones. Both public functions go through here, so whichever is called
// first with a lesson in range pays for the conversion of every text, not just those of the lesson
// asked for.
const Paginas& paginas() {
    // The lambda is called on the spot so that the finished result can be const. As a local static
    // it is initialised once, even if two threads arrive together, and not before it is needed, so
    // it does not depend on the order in which globals of other sources are set up.
    static const Paginas todas = [] {
        // Every lesson starts with an empty vector, so one with no rows in the table would simply
        // have no pages.
        Paginas lecciones;
        // The place of a page comes from the numbers in its row and not from its position in the
        // table, so the rows could stand in another order and give the same result.
        for (const Fila& fila : filas) {
            // Lesson 1 goes to index 0 and lesson 20 to index 19. This is a reference, so the
            // changes below reach the lesson's own vector and not a copy.
            auto& lista = lecciones[static_cast<std::size_t>(fila.leccion - 1)];
            // Pages already count from 0, so unlike the lesson this needs no subtraction. The cast
            // makes the comparison with size() below one between unsigned values.
            const auto pagina = static_cast<std::size_t>(fila.pagina);
            // Grows the list just enough to hold this page and never shrinks it, so pages already
            // stored are kept. With rows in order it adds one place at a time: page 3 meets a list
            // of 3 and makes it 4. Had page 7 come first, the list would go from 0 to 8, leaving
            // seven empty places for later rows to fill.
            if (lista.size() <= pagina) lista.resize(pagina + 1);
            // Must follow the resize, since indexing a vector does not make it longer. The text is
            // converted here once, so that later reads need no conversion, and the marks are
            // copied along, empty or not.
            lista[pagina] = {a1252(fila.texto), fila.marcas};
        }
        // A local object returned by name is moved or built in place, so the converted texts are
        // not copied again.
        return lecciones;
    }();
    // Nothing changes the object after it is built, so references to it and to the pages inside
    // stay valid until the program's static objects are destroyed.
    return todas;
}

}  // namespace

// Tells how many pages a lesson has, which is also one more than the last page number that
// paginaexplicacion may be given. Lesson 1 gives 8 (pages 0 to 7), lesson 11 gives 1 and lesson 15
// gives 10. The number follows from the rows of the table, so adding a page there needs no change
// here.
std::int32_t numpaginas(std::int32_t leccion) {
    // Must come before the index is worked out: lesson 0 would become -1, which turns into a huge
    // number when cast to an unsigned type. Such a lesson is answered with 0 pages and without
    // building the list.
    if (leccion < 1 || leccion > numlecciones) return 0;
    return static_cast<std::int32_t>(paginas()[static_cast<std::size_t>(leccion - 1)].size());
}

// Gives one page by reference, without copying its text, and the caller may keep that reference
// while the program runs. The lesson must lie between 1 and numlecciones and the page between 0
// and numpaginas(leccion) - 1. Neither is checked here, so the caller has to make sure of both,
// including when it steps forward or back from a page.
const PaginaExplicacion& paginaexplicacion(std::int32_t leccion, std::int32_t pagina) {
    // Only the lesson is shifted by one. Lesson 15, page 7 reads index 14 and then 7, which is the
    // page for the key 6, with the arrow at {72, 56} and the square at {219, 177}.
    return paginas()[static_cast<std::size_t>(leccion - 1)][static_cast<std::size_t>(pagina)];
}
