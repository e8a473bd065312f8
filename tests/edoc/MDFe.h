/*
 * Builds the database side of the MDF-e tests: SetUp empties the MDF-e tables, mdfe() writes a
 * manifest with its loading place, document and driver, and abreMDFe() opens the centre on chosen
 * ids and hands it to the test's steps. Everything hangs on one number n, from which the id 9100 +
 * n, the manifest number and the key follow, so a test names a manifest by n throughout. Rows have
 * to be written before abreMDFe(), and campoMDFe() reads the outcome back from the table.
 */
#pragma once

// Company 3's MDF-e as the invoicing run leaves them for the centre: complete,
// with valid keys (model 58) and tax numbers, on the CT-e fixture's manager.

#include "CTe.h"

namespace korva::test {

// The key of MDF-e number n of company 3 (SP), series 1; its code is its id.
inline QString chaveMDFe(int n, int forma = 1)
{
    // n enters the key twice, as the document number and in the code: n = 2 gives number 2 and
    // code 9102. Date, tax number and series are fixed, so the same n and forma give the same key
    // again and a test can compute it instead of reading it back.
    return chaveAcesso(35, QDate(2026, 12, 17), QStringLiteral("33444555000181"), 58, 1, n, forma, 9100 + n);
}

class MDFeFixture : public CTeFixture {
protected:
    void SetUp() override
    {
        CTeFixture::SetUp();
        // The detail tables come before korva_fis.mdfe because rows such as those of
        // mdfe_motorista hold an id_mdfe. A further detail table belongs before it too.
        for (const char* t : {"korva_fis.mdfe_seguro_averbacao", "korva_fis.mdfe_seguro",
                              "korva_fis.mdfe_componentes_pag_frete", "korva_fis.mdfe_pagamento_prazo",
                              "korva_fis.mdfe_pagamento_frete", "korva_fis.mdfe_local_carregamento",
                              "korva_fis.mdfe_uf_percurso", "korva_fis.mdfe_documento", "korva_fis.mdfe_lacre",
                              "korva_fis.mdfe_motorista", "korva_fis.mdfe_vale_pedagio", "korva_fis.mdfe_ciot",
                              "korva_fis.mdfe_contratante", "korva_fis.mdfe", "korva_pdv.nota_tecnica_vigencia"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // The towns are not among the tables emptied above, so the insert has to tolerate rows
        // left by an earlier SetUp. 9501 is the unloading town mdfe() gives its document.
        exec(QStringLiteral("INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) VALUES "
                            "(9501, 'BELO HORIZONTE', 'MG', '3106200'), (9502, 'CURITIBA', 'PR', '4106902') "
                            "ON CONFLICT DO NOTHING"));
    }

    // MDF-e number n (id 9100 + n) in typing: one NF-e unloaded in Belo
    // Horizonte, loaded in São Paulo, one driver; extra replaces or adds
    // columns (SQL literals).
    double mdfe(int n, const QMap<QString, QString>& extra = {})
    {
        const int id = 9100 + n;
        // The key is built for emission form 1 even when extra sets another forma_emissao, so
        // chaveMDFe(n) finds the manifest either way. The digit column takes the key's last
        // character: an extra that replaces chave_acesso has to replace chave_acesso_digito as
        // well.
        const QString chave = chaveMDFe(n);
        QMap<QString, QString> c = {
            {QStringLiteral("id_mdfe"), QString::number(id)},
            {QStringLiteral("codigo_empresa"), QStringLiteral("3")},
            {QStringLiteral("sequencial_romaneio"), QStringLiteral("NULL")},
            {QStringLiteral("situacao_mdfe"), QStringLiteral("'D'")},
            {QStringLiteral("situacao_fechamento"), QStringLiteral("'F'")},
            {QStringLiteral("numero_mdfe"), QString::number(n)},
            {QStringLiteral("serie"), QStringLiteral("'1'")},
            {QStringLiteral("modelo_codigo_documento"), QStringLiteral("'58'")},
            {QStringLiteral("forma_emissao"), QStringLiteral("1")},
            {QStringLiteral("data_emissao"), QStringLiteral("TIMESTAMP '2026-12-17 08:00:00'")},
            {QStringLiteral("usuario_criacao"), QStringLiteral("'EXPEDICAO'")},
            {QStringLiteral("chave_acesso"), QLatin1Char('\'') + chave + QLatin1Char('\'')},
            {QStringLiteral("chave_acesso_digito"), QLatin1Char('\'') + chave.right(1) + QLatin1Char('\'')},
            {QStringLiteral("tipo_ambiente"), QStringLiteral("2")},
            {QStringLiteral("tipo_emitente"), QStringLiteral("2")},
            {QStringLiteral("processo_emissao_versao"), QStringLiteral("'3.00'")},
            {QStringLiteral("uf_carregamento_inicial"), QStringLiteral("'SP'")},
            {QStringLiteral("uf_descarregamento_final"), QStringLiteral("'MG'")},
            {QStringLiteral("emitente_cnpj"), QStringLiteral("'33444555000181'")},
            {QStringLiteral("emitente_ie"), QStringLiteral("'110042490114'")},
            {QStringLiteral("emitente_razao_social"), QStringLiteral("'TRES FRIGORIFICO LTDA'")},
            {QStringLiteral("emitente_logradouro"), QStringLiteral("'RUA DO PORTO'")},
            {QStringLiteral("emitente_numero"), QStringLiteral("'10'")},
            {QStringLiteral("emitente_bairro"), QStringLiteral("'CENTRO'")},
            {QStringLiteral("emitente_municipio_codigo"), QStringLiteral("3550308")},
            {QStringLiteral("emitente_municipio"), QStringLiteral("'SAO PAULO'")},
            {QStringLiteral("emitente_cep"), QStringLiteral("'01001-000'")},
            {QStringLiteral("emitente_uf"), QStringLiteral("'SP'")},
            {QStringLiteral("emitente_uf_codigo_ibge"), QStringLiteral("35")},
            {QStringLiteral("total_nfe"), QStringLiteral("1")},
            {QStringLiteral("total_valor_mercadoria_transp"), QStringLiteral("85000")},
            {QStringLiteral("total_peso_bruto_carga"), QStringLiteral("12500.5")},
            {QStringLiteral("tipo_carga"), QStringLiteral("'3'")},
            {QStringLiteral("produto_predominante"), QStringLiteral("'CARNE BOVINA'")},
            {QStringLiteral("ncm"), QStringLiteral("'0202.30.00'")},
            {QStringLiteral("cep_inicial"), QStringLiteral("'01001000'")},
            {QStringLiteral("cep_final"), QStringLiteral("'30110000'")},
            {QStringLiteral("rntrc"), QStringLiteral("'1234567'")},
            {QStringLiteral("veiculo1_codigo"), QStringLiteral("'CAV1'")},
            {QStringLiteral("veiculo1_placa"), QStringLiteral("'ABC1D23'")},
            {QStringLiteral("veiculo1_tara"), QStringLiteral("8000")},
            {QStringLiteral("veiculo1_capacidade_kg"), QStringLiteral("25000")},
            {QStringLiteral("veiculo1_tipo_rodado"), QStringLiteral("'03'")},
            {QStringLiteral("veiculo1_tipo_carroceria"), QStringLiteral("'02'")},
            {QStringLiteral("veiculo1_uf"), QStringLiteral("'SP'")},
        };
        // Inserting an existing key overwrites its value, so extra wins over the defaults:
        // situacao_mdfe given as 'A' replaces the 'D'. id_mdfe is not one to replace, since the
        // detail rows below take id and not the map's value.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            c.insert(it.key(), it.value());
        // keys() and values() of a QMap both come in key order, which pairs each column with its
        // own value. Passing both lists in one arg call also keeps a percent sign inside a value
        // from being taken for a place marker.
        exec(QStringLiteral("INSERT INTO korva_fis.mdfe (%1) VALUES (%2)")
                 .arg(c.keys().join(QLatin1Char(',')), c.values().join(QLatin1Char(','))));
        exec(QStringLiteral("INSERT INTO korva_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_descricao) VALUES (%1, %1, 3550308, 'SAO PAULO')").arg(id));
        // For n = 1 the document's id is 91010, and the next manifest's is 91020, which leaves
        // 91011 to 91019 for further documents of the first.
        documento(id * 10, id, 3, 9501,
                  chaveAcesso(35, QDate(2026, 12, 17), QStringLiteral("33444555000181"), 55, 1, 500 + n, 1, 700 + n));
        exec(QStringLiteral("INSERT INTO korva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome, cpf) VALUES (%1, %1, 3001, 'JOAO MOTORISTA', "
                            "'52998224725')")
                 .arg(id));
        return id;
    }

    // Adds the document row alone. Its 85000 equals the manifest's default total of one NF-e, so a
    // test that adds a second document and cares about totals has to set them through extra.
    void documento(int id, int mdfe, int modelo, int cidade, const QString& chave)
    {
        exec(QStringLiteral("INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, "
                            "municipio_descarregamento_id, chave_acesso, valor_total_carga) VALUES (%1, %2, %3, %4, "
                            "'%5', 85000)")
                 .arg(id)
                 .arg(mdfe)
                 .arg(modelo)
                 .arg(cidade)
                 .arg(chave));
    }

    QString campoMDFe(int n, const QString& coluna)
    {
        // coluna goes into the statement as text, so an SQL expression over the row works as well
        // as a column name.
        return scalar(QStringLiteral("SELECT %1 FROM korva_fis.mdfe WHERE id_mdfe = %2").arg(coluna).arg(9100 + n));
    }

    // The centre on the MDF-e of key 16; passos runs while it is shown.
    void abreMDFe(const QList<double>& ids, const std::function<void(TF_eDoc&)>& passos)
    {
        TF_eDoc centro;
        // Emptied first, so that a test calling this in a loop does not show the ids of its
        // previous round again.
        LimpaClausulaIn(16);
        for (double id : ids)
            InsereClausulaIn(16, id);
        // Registered before gerenciarMDFe(), which shows the form and so runs passos inside that
        // call, while centro is alive. A failing ASSERT in passos leaves only passos; the test
        // itself continues after abreMDFe().
        m_dialogos->expectModal([&](QWidget*) {
            passos(centro);
            return 0;
        });
        centro.gerenciarMDFe();
        m_dialogos->verify();
    }
};

} // namespace korva::test
