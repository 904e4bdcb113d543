/*
 * Makes up a display name by drawing one entry from each of two fixed tables and joining them with
 * a space. The draws are separate, so first names and surnames pair freely and a name can come up
 * again. Both use the caller's generator, which therefore moves on with each name.
 */
#include "duel/search/opponent_names.h"

#include <fmt/core.h>

#include <array>
#include <string_view>

namespace skarnwall {
namespace {

// The size of both tables and the bound of both draws. A longer list would fail to compile, but a
// shorter one would leave empty entries at its end and so give names with a part missing.
constexpr int kNames = 80;
using Names = std::array<std::string_view, kNames>;

constexpr Names kFirstNames{
    "James",    "John",    "Robert",      "Michael",   "William",   "David",   "Richard", "Joseph",
    "Thomas",   "Charles", "Christopher", "Daniel",    "Matthew",   "Anthony", "Mark",    "Donald",
    "Steven",   "Paul",    "Andrew",      "Joshua",    "Kenneth",   "Kevin",   "Brian",   "George",
    "Edward",   "Ronald",  "Timothy",     "Jason",     "Jeffrey",   "Ryan",    "Jacob",   "Gary",
    "Nicholas", "Eric",    "Stephen",     "Jonathan",  "Larry",     "Justin",  "Scott",   "Brandon",
    "Benjamin", "Samuel",  "Gregory",     "Frank",     "Alexander", "Patrick", "Jack",    "Dennis",
    "Jerry",    "Tyler",   "Aaron",       "Jose",      "Henry",     "Adam",    "Douglas", "Nathan",
    "Peter",    "Zachary", "Kyle",        "Walter",    "Harold",    "Jeremy",  "Ethan",   "Carl",
    "Keith",    "Roger",   "Gerald",      "Christian", "Terry",     "Sean",    "Arthur",  "Austin",
    "Noah",     "Jesse",   "Joe",         "Bryan",     "Billy",     "Jordan",  "Albert",  "Dylan"};

constexpr Names kLastNames{
    "Smith",     "Johnson",  "Williams",  "Brown",    "Jones",    "Garcia",   "Miller",   "Davis",
    "Rodriguez", "Martinez", "Hernandez", "Lopez",    "Gonzalez", "Wilson",   "Anderson", "Thomas",
    "Taylor",    "Moore",    "Jackson",   "Martin",   "Lee",      "Perez",    "Thompson", "White",
    "Harris",    "Sanchez",  "Clark",     "Ramirez",  "Lewis",    "Robinson", "Walker",   "Young",
    "Allen",     "King",     "Wright",    "Scott",    "Torres",   "Kelloran", "Hill",     "Flores",
    "Green",     "Adams",    "Nelson",    "Baker",    "Hall",     "Rivera",   "Campbell", "Mitchell",
    "Carter",    "Roberts",  "Gomez",     "Phillips", "Evans",    "Turner",   "Diaz",     "Parker",
    "Cruz",      "Edwards",  "Collins",   "Reyes",    "Stewart",  "Morris",   "Murphy",   "Cook",
    "Rogers",    "Morgan",   "Peterson",  "Cooper",   "Reed",     "Bailey",   "Bell",     "Gomez",
    "Kelly",     "Howard",   "Ward",      "Cox",      "Brooks",   "Wood",     "Bennett",  "Gray"};

}  // namespace

std::string RandomName(Random& random) {
    // Drawn in a statement of its own, because C++ doesn't fix the order in which function
    // arguments are evaluated, and two draws in one call could swap. The bound has to be
    // exclusive: the last index is 79, and operator[] isn't required to check it.
    const std::string_view first = kFirstNames[random.Range(0, kNames)];
    return fmt::format("{} {}", first, kLastNames[random.Range(0, kNames)]);
}

}  // namespace skarnwall
