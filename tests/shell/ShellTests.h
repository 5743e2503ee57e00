#pragma once

// The test classes of the shell, run one after another by main.cpp.
int RunTempFolderTests(int argc, char** argv);
int RunMainWindowTests(int argc, char** argv);
int RunDocumentWindowTests(int argc, char** argv);
int RunDocumentModelTests(int argc, char** argv);
int RunDocumentFilesTests(int argc, char** argv);
int RunCommandInterpreterTests(int argc, char** argv);
int RunCommandLineTests(int argc, char** argv);
int RunMenuStateTests(int argc, char** argv);
int RunToolbarPictureTests(int argc, char** argv);
int RunNoLostWorkTests(int argc, char** argv);
int RunPictureExportTests(int argc, char** argv);
int RunSelectionTests(int argc, char** argv);
int RunModelDrawingTests(int argc, char** argv);
int RunStartWorkTests(int argc, char** argv);
int RunResultsTests(int argc, char** argv);
int RunEditingTests(int argc, char** argv);
int RunTitleInformationTests(int argc, char** argv);
int RunReportTests(int argc, char** argv);
int RunAnalysisEndTests(int argc, char** argv);
