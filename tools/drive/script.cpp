/*
 * Reads scripts line by line, splits each into words and runs the command that the first word
 * names. runLine checks the number of words against the command's usage text before the command
 * sees them. Any exception is wrapped with the script's name, line number and text, so a failure
 * in an included script reads from the outermost line to the innermost.
 */
#include "tools/drive/script.hpp"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace drive {
namespace {

constexpr int DeepestInclude = 16;

std::vector<std::string> splitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream stream(text);
    // A '#' starts a comment only where a word would begin, so "a#b" stays one word.
    for (std::string word; stream >> std::ws && stream.peek() != '#' && stream.peek() != EOF; words.push_back(word)) {
        if (!(stream >> std::quoted(word)))
            throw Failure("a quotation is not closed");
    }
    return words;
}

void runLine(Session& session, const std::string& text, const std::filesystem::path& folder)
{
    Line line{splitWords(text), folder};
    if (line.words.empty())
        return;
    const Command* command = findCommand(line[0]);
    if (!command)
        throw Failure(fmt::format("unknown command \"{}\"", line[0]));
    // With the name gone, line[0] is the command's first argument.
    line.words.erase(line.words.begin());

    // The usage text is the rule itself: "PATH VALUE [SECONDS]" has three words and one bracket,
    // so two or three words are accepted. Each optional word therefore needs its own bracket.
    const std::size_t most = splitWords(std::string(command->usage)).size();
    const std::size_t least = most - std::ranges::count(command->usage, '[');
    if (line.words.size() < least || line.words.size() > most)
        throw Failure(fmt::format("expected: {} {}", command->name, command->usage));
    command->run(session, line);
}

}

double Line::number(std::size_t index) const
{
    const engine::Node word = engine::Node::scalar(words[index], {});
    if (!word.isNumber())
        throw Failure(fmt::format("expected a number, found \"{}\"", words[index]));
    return word.toFloat();
}

void runScript(Session& session, std::istream& script, const std::filesystem::path& name)
{
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            runLine(session, text, name.parent_path());
        } catch (const std::exception& failure) {
            throw Failure(fmt::format("{}:{}: {}\n{}", name.string(), number, text, failure.what()));
        }
    }
}

void runScript(Session& session, const std::filesystem::path& file)
{
    std::ifstream script(file);
    // On Linux a directory can be opened as a stream, so it has to be ruled out separately.
    if (!script || std::filesystem::is_directory(file))
        throw Failure(fmt::format("cannot read the script \"{}\"", file.string()));
    // Sixteen files may be open within each other, the first script included; the seventeenth
    // fails here instead of exhausting the stack.
    if (++session.scriptDepth > DeepestInclude)
        throw Failure("scripts include each other without end");
    runScript(session, script, file);
    --session.scriptDepth;
}

}
