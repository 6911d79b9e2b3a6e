#pragma once
#include <string>
#include <utility>
#include <vector>

namespace atlas {

// One country of the question table. Its position in the content store's list is its id everywhere in
// the game. Per question column c: the index of its query in queries[c] and of its answer in
// answers[c], both -1 when the country has no question in that column.
struct Country {
  std::string name;
  std::vector<int> questionIndexes;
  std::vector<int> answerIndexes;

  Country(std::string name, std::vector<int> questions, std::vector<int> answers)
      : name(std::move(name)), questionIndexes(std::move(questions)), answerIndexes(std::move(answers)) {}
};

}  // namespace atlas
