#pragma once

#include "framework/Form.h"

#include <QString>
#include <array>

class QLabel;

namespace korva {

// The invoice keys handed to the electronic-invoice text generator: 200
// entries, indexed from 1, with the count of those used kept by the caller.
struct TNronf {
    static constexpr int Tamanho = 200;
    std::array<int, Tamanho> chaves{};
    int& operator[](int i) { return chaves.at(std::size_t(i - 1)); }
    int operator[](int i) const { return chaves.at(std::size_t(i - 1)); }
};

// The electronic-invoice text generator. Only its entry point is declared
// so far; the generator itself is not built yet.
class TF_NFe : public Form {
    Q_OBJECT
public:
    explicit TF_NFe(QWidget* parent = nullptr);
    ~TF_NFe() override;

    QLabel* L_Status;

    // Generates the text of the count first invoices of nronf. Nothing to
    // generate returns at once; anything else tells the user that "Gerar NF-e"
    // is not in this version.
    void gerarNFe(const TNronf& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor);
};
extern TF_NFe* F_NFe;

} // namespace korva
