#pragma once

#include <QString>

namespace korva {

// The count of jobs waiting in a printer's queue, so that printing a batch of
// documents waits until each has left it. The program asks CUPS; tests
// install a fake.
class FilaImpressao {
public:
    virtual ~FilaImpressao() = default;

    // Jobs in the queue (empty: the default one); 0 when it cannot be read.
    virtual int contarTrabalhos(const QString& fila) = 0;
    // Sleeps between two looks at the queue.
    virtual void aguarda(int milissegundos);

    static FilaImpressao& instance();
    // Installs f (not owned); nullptr restores the program's.
    static void setInstance(FilaImpressao* f);
};

// CUPS's jobs of the queue, through lpstat (an argument vector, never a shell).
class FilaCups : public FilaImpressao {
public:
    int contarTrabalhos(const QString& fila) override;
};

// Waits 500 ms, then as long as the queue holds a job, 500 ms more each time.
void AguardaFilaImpressao(const QString& fila);

} // namespace korva
