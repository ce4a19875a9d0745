// halbrook: the game's executable.
#include <iostream>

int main() {
    std::cout << "halbrook: the game is still being assembled\n";
    return 0;
}
