/*
 * Implements the script commands that read, compare and change values, pass time, relaunch or show
 * the game. The table at the end ties each command's usage and help to a function, which takes the
 * session and the arguments after the command's name. Values travel as text through Reference, and
 * Holds decides every comparison; a command reports failure by calling Fail.
 */
#include "driver/command.h"
#include "driver/reference.h"
#include "runtime/render/renderer.h"

// The commands that look at the game, arrange a case, or let time pass.
namespace vt {
namespace {

// In seconds. The help text of "until" states the same number, so change both together.
constexpr float kUsualPatience = 30;

/// Numbers are compared as numbers, all else as text.
bool Holds(const std::string& left, std::string_view relation, const std::string& right) {
  const auto a = ToFloat(left), b = ToFloat(right);
  // "1.0" equals "1" because both parse as numbers; if either side does not, the texts must match
  // exactly. These first three relations come before the number check, as they also work on text.
  if (relation == "==") return a && b ? *a == *b : left == right;
  if (relation == "!=") return !Holds(left, "==", right);
  if (relation == "has") return left.find(right) != left.npos;
  if (!a || !b) Fail("\"{}\" and \"{}\" are not both numbers", left, right);
  if (relation == "<") return *a < *b;
  if (relation == "<=") return *a <= *b;
  if (relation == ">") return *a > *b;
  if (relation == ">=") return *a >= *b;
  Fail("\"{}\" is not a comparison", relation);
}

void Expect(Session&, Arguments arguments) {
  const std::string value = Reference::Read(arguments[0]);
  if (!Holds(value, arguments[1], arguments[2])) Fail("it is {}", value);
}

void Until(Session& session, Arguments arguments) {
  const auto holds = [&] {
    try {
      return Holds(Reference::Read(arguments[0]), arguments[1], arguments[2]);
    } catch (const Error&) {
      return false;  // What it names may be yet to come.
    }
  };
  // The result is dropped on purpose: Expect reads the value afresh, so a timeout fails with the
  // present value, and an error that was swallowed while waiting now comes through.
  session.PassUntil(arguments.size() > 3 ? Number(arguments[3]) : kUsualPatience, holds);
  Expect(session, arguments);
}

void Unchanged(Session& session, Arguments) {
  // Without this, the loop below would pass without having compared anything.
  if (session.remembered.empty()) Fail("nothing is remembered");
  for (const auto& [reference, before] : session.remembered) {
    const std::string now = Reference::Read(reference);
    if (!Holds(now, "==", before)) Fail("{} was {} and is {}", reference, before, now);
  }
}

void Set(Session&, Arguments arguments) {
  // The time scale is set through Time and not through a reference, so its name is caught before
  // one is made.
  if (arguments[0] == "timeScale")
    Time::SetScale(Number(arguments[1]));
  else
    Reference(arguments[0]).Set(arguments[1]);
}

void PrintTree(const Object& object, int depth, int deepest) {
  std::string components;
  for (const Component& component : object.components())
    components += fmt::format(" <{}>", component.type().name);
  // The empty text is padded to twice the depth, which indents an object at depth 3 by six spaces.
  fmt::print("{:{}}{}{}{}\n", "", 2 * depth, object.name, object.active() ? "" : " (off)", components);
  // Depth starts at 0 and grows, so a limit of -1 is never met and the whole tree is printed; a
  // limit of 0 prints the top object alone.
  if (depth == deepest) return;
  for (const Object& child : object.children()) PrintTree(child, depth + 1, deepest);
}

void Tree(Session&, Arguments arguments) {
  const Object& top = arguments[0] == "/" ? World::Get().stage() : FindByTail(arguments[0]);
  PrintTree(top, 0, arguments.size() > 1 ? codec::ParseInt(arguments[1]) : -1);
}

void Shot(Session& session, Arguments arguments) {
  // The frame has to be drawn before it can be saved, as stepping the session draws nothing.
  session.Draw();
  Renderer::Get().SaveScreenshot(arguments[0]);
}

// Short commands are written in place. Those with "call" pass on what follows the reference, hence
// the subspan from 1.
constexpr Command kStateCommands[] = {
    {"wait S", "lets S seconds of real time pass",
     [](Session& session, Arguments a) { session.Pass(Number(a[0])); }},
    {"expect REF OP VALUE", "checks now; OP is == != < <= > >= or has", Expect},
    {"until REF OP VALUE [S]", "waits for it, 30 s at most unless given", Until},
    {"remember REF", "notes a value",
     [](Session& s, Arguments a) { s.remembered[a[0]] = Reference::Read(a[0]); }},
    {"expect-unchanged", "checks that all noted values are as they were", Unchanged},
    {"expect-error TEXT",
     "from here on, a logged error that contains TEXT fails nothing, any other still does; fails at the end "
     "if none was logged",
     [](Session& session, Arguments a) { session.ExpectError(a[0]); }},
    {"print REF", "shows a value",
     [](Session&, Arguments a) { fmt::print("{} = {}\n", a[0], Reference::Read(a[0])); }},
    {"set REF VALUE", "sets a field; none is the empty link", Set},
    {"call REF [ARG]...", "calls an operation",
     [](Session&, Arguments a) { Reference(a[0]).Call(a.subspan(1)); }},
    {"restart [SCENE]", "quits and launches again on the same data folder",
     [](Session& session, Arguments a) { session.Restart(a.empty() ? "" : a[0]); }},
    {"play-level NAME", "quits and launches the game on a level that has no scene of its own",
     [](Session& session, Arguments a) { session.PlayLevel(a[0]); }},
    {"shot FILE", "saves the frame as a PNG picture", Shot},
    {"tree PATH [DEPTH]", "lists the objects under a path, or under /", Tree},
};

}  // namespace

// The span points into the static table, so it stays valid for the whole run.
std::span<const Command> StateCommands() { return kStateCommands; }

}  // namespace vt
