// The classes a document is made of, installed once where a process starts:
// the steel-section engine of the section tables, the reinforced-concrete
// design of every model, the section-property rows of the steel reports, the
// construction layer and the drawing layers of every document file. The main
// program, the tests and the fuzz harnesses all start through it, so a class
// added here reaches each of them.
#pragma once

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::startup {

// The construction layer read with a document asks its questions through
// `prompter`, which must outlive every document. A window's side (a view
// bound to a layer) is put over these by the program afterwards.
void InstallDocumentClasses(platform::Prompter& prompter);

} // namespace quarnel::startup
