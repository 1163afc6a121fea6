// Which of a crowd's logins a server stored an account for, read from its data folder once it has ended.
#pragma once

#include "LoginCrowd.h"

#include <optional>
#include <string>
#include <vector>

/// By login of the crowd, whether its app store identity has an account; nothing if the store cannot be read.
std::optional<std::vector<bool>> storedAccounts(const std::string& dataFolder, const LoginCrowd& logins);
