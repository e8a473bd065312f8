#include "entry/Telas.h"
#include "ModuloTest.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

class TelasTest : public test::ModuloTest {};

// A name outside the module's table opens nothing and says so.
TEST_F(TelasTest, UnknownNameOpensNothing)
{
    ZAVede(nullptr, host(), nullptr);
    for (const char* nome : {"inexistente", "", "ZAVede"})
        EXPECT_FALSE(abre_tela(nullptr, nome)) << nome;
    EXPECT_FALSE(abre_tela(nullptr, nullptr));
    EXPECT_FALSE(NomesTelas().contains(QString()));
}

// The centre's CT-e and trip names open it as shipping does: on the keys the
// host left, which here hold nothing to manage.
TEST_F(TelasTest, CTeAndTripNamesOpenTheCentreOnTheirKeys)
{
    ZAVede(nullptr, host(), nullptr);
    struct Caso {
        const char* nome;
        QString aviso;
    } casos[] = {
        {"cte", QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")},
        {"viagem", QStringLiteral("Nenhum documento eletrônico a ser gerenciado")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ScriptedDialogs dialogos;
        dialogos.expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning);
        EXPECT_TRUE(abre_tela(nullptr, c.nome));
        dialogos.verify();
        EXPECT_TRUE(NomesTelas().contains(QLatin1String(c.nome)));
    }
}

} // namespace
} // namespace korva

namespace korva {
namespace {

class TelaCertificadoTest : public test::ModuloTest {};

// As the manual-invoice screen opens it: the invoice under key 0, its number
// and company on the screen shown modally.
TEST_F(TelaCertificadoTest, TheCertificateScreenTakesTheManualInvoiceOfTheSelection)
{
    exec(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cidade, uf) "
                        "VALUES (2, 'FRIGORIFICO SUL LTDA', 'LAVRAS', 'MG')"));
    exec(QStringLiteral("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, "
                        "nota_saida) VALUES (86, 2, 'M', 'I', 4086)"));
    ZAVede(nullptr, host(), nullptr);
    naConexao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, 86)"));
    test::ScriptedDialogs dialogs;
    DocumentoCertificado visto;
    QString titulo;
    dialogs.expectModal([&](QWidget* tela) {
        auto* certificado = qobject_cast<TF_Rel_Nota_Avulsa_Certificado_Inspecao*>(tela);
        EXPECT_NE(certificado, nullptr);
        if (certificado)
            visto = certificado->Documento();
        titulo = tela->windowTitle();
        return 0;
    });
    EXPECT_TRUE(abre_tela(nullptr, "certificado"));
    dialogs.verify();
    EXPECT_EQ(titulo, QStringLiteral("Parâmetros de Impressão do Certificado / Guia"));
    EXPECT_EQ(visto.SequencialNotaSaida, 86);
    EXPECT_EQ(visto.NotaSaida, 4086);
    EXPECT_EQ(visto.CodigoEmpresa, 2);
    EXPECT_EQ(visto.NomeEmpresa, QStringLiteral("FRIGORIFICO SUL LTDA"));
    EXPECT_EQ(visto.Cidade, QStringLiteral("LAVRAS - MG"));
    EXPECT_TRUE(NomesTelas().contains(QStringLiteral("certificado")));
}

} // namespace
} // namespace korva
