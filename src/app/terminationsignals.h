#pragma once

// On Unix, SIGTERM, SIGINT and SIGHUP (a logout, `kill`, Ctrl-C in a terminal) end the event
// loop with exit code 0, so that the program quits as when its window is closed: a running
// build is stopped and its temporary files removed. A second such signal ends the program at
// once, should the stop itself hang. A signal that was ignored at start (nohup) stays ignored.
// Call once, after the application object exists. Does nothing on Windows.
void quitOnTerminationSignals();
