#pragma once

// The requests the shared message boxes send.

#include <string>

// The role's new name, change type 1: the paid rename (waits for S2C_ChangeName).
void sendChangeName(const std::string& name);
