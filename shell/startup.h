// The program's start-up sequence, from the entry to the event loop.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

// The five steps of the entry; returns the process exit code.
int RunEntry(int argc, char** argv);

// The start-up function: takes an exception left by the initialisers, or runs
// the start-up steps and the event loop; an exception of any type that leaves
// them goes to UnhandledException.
void Main(std::exception_ptr pendingFromInitializers);

void EarlyStartup();
void LateStartup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void MakeDefaultView();

// The framework release the program was built against.
constexpr int kFrameworkRelease = 1;

// Seam for tests: sees each start-up step by name as it begins; an exception
// it throws fails that step.
void SetStartupObserver(std::function<void(std::string_view step)> observer);
