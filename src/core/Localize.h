#pragma once
#include <string>
namespace core { std::string Localize(const std::string& key); }
