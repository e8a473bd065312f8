#pragma once

// The certificate screen on its database: company 1, its parameters, two
// customers, the clock fixed, invoices of n products; prints by the buttons.

#include "core/RelogioLocal.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/NumEdit.h"
#include "layouts/CadastroNota.h"
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "print/Transcript.h"
#include "support/ConfiguracaoTeste.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include <QRadioButton>
#include <QTimeEdit>
#include <gtest/gtest.h>
#include <memory>

using namespace korva;
using namespace korva::test;
using namespace Qt::StringLiterals;

namespace {

const QString kSemProdutos = u"Não há produtos para imprimir!"_s;
const QString kFalhaCertificado = u"Não foi possível executar a impressão do(s) certificado(s) sanitário!"_s;
const QString kFalhaGuia = u"Não foi possível executar a impressão da(s) guia(s) de transito!"_s;

// A text of n characters that shows where each one came from.
QString Marcado(int n)
{
    QString t;
    for (int i = 0; i < n; ++i)
        t += QChar(u'a' + i % 26);
    return t;
}


// ---- The screen on its database ----

// Company 1 (SIF 1234, city BARRETOS), its certificate parameters, customers
// 310 and 311, the clock at 11/03/2026 10:07 and the plants' numbers.
class CertificadoTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        print::JobSink::setInstance(&sink);
        // An error out of a pressed button fails the test (a refusal's silent
        // abort ends the print quietly, after its message).
        ui::setExceptionHandler([](std::exception_ptr e) {
            if (!ui::isSilentAbort(e))
                ADD_FAILURE() << "error out of a click: " << ui::exceptionText(e).toStdString();
        });
        RelogioLocal::Define([] { return QDateTime(QDate(2026, 3, 11), QTime(10, 7)); });
        exec(u"SELECT korva.pkg_korva__set_empresa(1)"_s);
        exec(u"DELETE FROM korva.config_korva"_s);
        exec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (1)"_s);
        CadastraClienteETransportadora(session());
        linha("korva_fin.cliente", {{"codigo_cliente", 311},
                                    {"id_entidade", 10},
                                    {"razao_social", "CASA DE CARNES SUL LTDA"},
                                    {"endereco", "AV. SETE"},
                                    {"numero", "7"},
                                    {"cidade", "LAVRAS"},
                                    {"uf", "MG"}});
        empresa(1, "FRIGORIFICO BARRETOS LTDA", "BARRETOS", "1234");
        linha("korva_ven.parametros", {{"codigo_empresa", 1},
                                       {"serie_certificado", 2},
                                       {"graus_certificado", -18},
                                       {"vias_certificado", 4},
                                       {"imprime_dados_certificado", 0},
                                       {"informar_numero_sif", 1}});
    }

    void TearDown() override
    {
        tela.reset();
        ui::setExceptionHandler(nullptr);
        RelogioLocal::Define({});
        print::JobSink::setInstance(nullptr);
        DbTest::TearDown();
    }

    void linha(const char* tabela, const Campos& campos) { insereLinha(session(), QString::fromLatin1(tabela), campos); }

    void empresa(double codigo, const char* razao, const char* cidade, const char* sif)
    {
        linha("korva_fis.empresa", {{"codigo_empresa", codigo},
                                    {"razao_social", razao},
                                    {"cidade", cidade},
                                    {"uf", "SP"},
                                    {"endereco", "ROD. BR 364 KM 10"},
                                    {"sif", sif}});
    }

    // What a print could touch: the invoices, their items and the configuration.
    QString estadoDasNotas()
    {
        return scalar(u"SELECT md5(concat((SELECT string_agg(n::text, ',' ORDER BY sequencial_nota_saida) "
                      "FROM korva_mat.nota_saida n), (SELECT string_agg(c::text, ',') FROM korva.config_korva c), "
                      "(SELECT string_agg(i::text, ',' ORDER BY sequencial_item_nota_servico) "
                      "FROM korva_mat.item_nota_servico i)))"_s);
    }

    void configura(const char* coluna, const QVariant& valor)
    {
        exec(u"UPDATE korva.config_korva SET %1 = %2"_s.arg(QLatin1String(coluna),
                                                            valor.isNull() ? u"NULL"_s : u"'"_s + valor.toString() + u"'"_s));
    }

    // Invoice chave (number numero of company empresa, printed unless said)
    // with n products: product k weighs 10,5 k kg in k boxes; descriptions run
    // against the codes, so the two orders differ.
    void nota(double chave, double numero, int n, int comestivel = 1, double empresa = 1, double cliente = 310,
              const char* situacao = "I")
    {
        linha("korva_mat.nota_saida", {{"sequencial_nota_saida", chave},
                                       {"codigo_empresa", empresa},
                                       {"origem", "M"},
                                       {"situacao", situacao},
                                       {"nota_saida", numero},
                                       {"codigo_cliente", cliente},
                                       {"data_emissao", QDateTime(QDate(2026, 3, 9), QTime())}});
        for (int k = 1; k <= n; ++k) {
            const QString codigo = u"%1-%2"_s.arg(chave).arg(k, 3, 10, QChar(u'0'));
            linha("korva_ven.produto", {{"sequencial_produto", chave * 1000 + k},
                                        {"codigo_produto", codigo},
                                        {"descricao", u"PRODUTO %1"_s.arg(k)},
                                        {"descricao_certificado", u"CORTE BOVINO %1"_s.arg(100 - k)},
                                        {"especie_volume", "CAIXAS"},
                                        {"comestivel", comestivel}});
            linha("korva_mat.item_nota_servico", {{"sequencial_item_nota_servico", chave * 1000 + k},
                                                  {"sequencial_nota_saida", chave},
                                                  {"codigo_produto", codigo},
                                                  {"descricao", u"ITEM %1"_s.arg(k)},
                                                  {"quantidade", k},
                                                  {"peso", 10.5 * k},
                                                  {"codigo_unidade_medida", "KG"}});
        }
    }

    TF_Rel_Nota_Avulsa_Certificado_Inspecao& abre(double chave, double numero, double empresa = 1)
    {
        tela = std::make_unique<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(
            DocumentoCertificado{chave, numero, empresa, u"FRIGORIFICO BARRETOS LTDA"_s, u"BARRETOS - SP"_s});
        tela->FormShow(tela.get());
        // Shown, as the user has it, so that its buttons can be pressed.
        UiDriver::activate(tela.get());
        return *tela;
    }

    // A print of the document type (0 guide, 1 certificate), by its button.
    void imprime(int tipo)
    {
        tela->rgTipoDocumento->setItemIndex(tipo);
        UiDriver::pressButton(tela->B_Imprime);
    }

    const print::PrintJob& ultimo() { return sink.jobs.last().job; }

    print::RecordingSink sink;
    std::unique_ptr<TF_Rel_Nota_Avulsa_Certificado_Inspecao> tela;
};


// ---- The layouts ----

class CertificadoLayoutTest : public CertificadoTest {
protected:
    // Prints one document of invoice chave with the memo given.
    const print::PrintJob& imprimeNota(double chave, int tipo, const QString& memo = {})
    {
        abre(chave, 500);
        tela->Memo1->setText(memo);
        tela->edMeioTransporte->setText(u"CAMINHAO"_s);
        tela->edPlaca->setText(u"ABC1D23"_s);
        tela->edNumeroLacre->setText(u"778"_s);
        tela->AdrockDateTimeEdit3->setTime(QTime(14, 30));
        imprime(tipo);
        EXPECT_FALSE(sink.jobs.isEmpty());
        return ultimo();
    }

    void golden(const char* nome) { expectGoldenIn(goldenDir(u"layouts"_s), QString::fromLatin1(nome), sink.transcript().toUtf8()); }

    // The rows of a page above the foot that hold a text at column coluna.
    static std::vector<int> linhasEm(const print::PrintJob& job, int pagina, int coluna, int rodape = 99)
    {
        std::vector<int> linhas;
        for (const auto& [lugar, texto] : TextosDaPagina(job, pagina))
            if (lugar.second == coluna && lugar.first < rodape)
                linhas.push_back(lugar.first);
        return linhas;
    }
};

// Rows first..last, each once.
std::vector<int> De(int primeira, int ultima)
{
    std::vector<int> r;
    for (int l = primeira; l <= ultima; ++l)
        r.push_back(l);
    return r;
}

} // namespace
