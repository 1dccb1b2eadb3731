#include "src/core/GameTypes.h"

int main() {
    core::RegisterGameTypes();
    return 0;
}
