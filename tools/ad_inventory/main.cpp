/*
 * Turns the command line into calls on a single JorvAdsManager. The constructor binds options to
 * members and commands to callbacks; parsing fills the members and then runs the callback of the
 * chosen command. Show and save load a configuration first, while mail sends the file as it lies
 * on the disk. Errors from parsing and from the commands meet in run, which turns them into an
 * exit code.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "inventory.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace dunmarra {
namespace {

constexpr const char* kPasswordVariable = "AD_INVENTORY_PASSWORD";

// Never an option, which would show in the list of processes and the shell's history.
std::string mailPassword() {
  // A variable that is set but empty still counts as given, and nothing is asked then.
  if (const char* given = std::getenv(kPasswordVariable)) return given;
  // Without a terminal on standard input there is no prompt, so an unattended run ends with the
  // error below instead of waiting for an answer.
  const char* typed = isatty(STDIN_FILENO) ? getpass("Mail password: ") : nullptr;
  if (!typed) throw std::runtime_error(fmt::format("no password: set {} or run in a terminal", kPasswordVariable));
  return typed;
}

/// The commands, and the options that they fill.
class CommandLine {
 public:
  // The options write straight into the members and the callbacks hold this, so the object has to
  // stay where it was built until parsing is over.
  CommandLine() {
    // Subcommands inherit fallthrough when they are added, so it is set before them. It lets the
    // shared options follow the command, as in "show --file x.json".
    app_.require_subcommand(1)->fallthrough();
    app_.add_option("--file", inventory_.androidPath, "The file that is edited and mailed")->capture_default_str();
    app_.add_option("--from", source_, "Start from this file (default: the edited file, or else the shipped one)");
    app_.set_version_flag("--version", std::string(JorvAdsManager::jorvAdVersion));
    app_.add_flag_callback(
        "--verbose", [] { log::setVerbose(true); }, "Also log what is saved");

    app_.add_subcommand("show", "Print every key")->callback([this] { show(); });
    app_.add_subcommand("save", "Write the file with every key")->callback([this] { save(); });
    app_.add_subcommand("set", "Change keys and write the file")
        ->callback([this] { save(); })
        ->add_option("KEY=VALUE", assignments_, R"(A list's value is JSON: ["a", "b"])")
        ->required();
    addMailCommand();
  }

  int run(int argc, char** argv) {
    try {
      // The callbacks run inside parse, so whatever a command throws also arrives at the handlers
      // below.
      app_.parse(argc, argv);
      return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
      // This handler must stay first, because ParseError is itself a runtime_error. Help and
      // version requests come this way too, and exit prints them and gives 0.
      return app_.exit(error);
    } catch (const std::runtime_error& error) {
      log::error("{}", error.what());
      return EXIT_FAILURE;
    }
  }

 private:
  void addMailCommand() {
    CLI::App& mail = *app_.add_subcommand("mail", "Mail the file")->callback([this] { send(); });
    mail.footer(fmt::format("The password is taken from {}, or else asked for.", kPasswordVariable));
    mail.add_option("--to", inventory_.recieverEmail, "The recipient")->required();
    mail.add_option("--account", account_.address, "The login, which is also the sender")->required();
    mail.add_option("--host", account_.host, "The SMTP server, which must offer STARTTLS")->required();
    mail.add_option("--port", account_.port)->capture_default_str()->check(CLI::Range(1, 65535));
    mail.add_option("--ca-file", account_.caFile, "Certificates to trust in place of the system's");
    mail.add_option("--subject", inventory_.emailSubject)->capture_default_str();
    mail.add_option("--game-id", inventory_.gameBitbubketId, "Added to the subject")->capture_default_str();
  }

  void load() {
    // Runs after parsing, since the default depends on the final value of --file. An explicit
    // --from wins even where the edited file exists.
    if (source_.empty())
      source_ = files::exists(inventory_.androidPath) ? inventory_.androidPath : shippedAdConfigPath();
    inventory_.loadValues(source_);
  }

  void show() {
    load();
    fmt::print("{}", inventory_.describe());
  }

  void save() {
    load();
    // Applied in the order given, so the last of several values for one key wins. A bad assignment
    // throws before saveValues, and the file keeps its old content.
    for (const std::string& assignment : assignments_) inventory_.set(assignment);
    inventory_.saveValues();
    fmt::print("saved {}\n", inventory_.androidPath);
  }

  void send() {
    // The password is fetched here and not while options are parsed, so the other commands never
    // ask for it.
    account_.password = mailPassword();
    inventory_.message(account_);
    fmt::print("success\n");
  }

  CLI::App app_{"Shows, edits and mails Dunmarra's ad configuration.", "ad-inventory"};
  JorvAdsManager inventory_;
  mail::Account account_;
  std::string source_;
  std::vector<std::string> assignments_;
};

}  // namespace
}  // namespace dunmarra

int main(int argc, char** argv) {
  // The built-in identifiers are among the settings.
  dunmarra::settings::overlayFile(dunmarra::paths::asset("settings.json"));
  return dunmarra::CommandLine().run(argc, argv);
}
