// Pulpstrike: reads the options and starts the game.
int main() {
    return 0;
}
