-- ---- Documents addressed to company 3 and the Multi CT-e of company 56 ----
-- The database's consultation at the tax authority found twelve NF-e and CT-e
-- addressed to company 3 today (numbers 7301 to 7312): "Importação XML" lists
-- eleven of them (7308 is invoice 4001's key, registered already). Their
-- stored XML are the authority's: NF-e 4.00 of Pecuária Três Lagoas (9301)
-- and CT-e of Transportes Serra Azul (9303).
CREATE FUNCTION pg_temp.xml_nfe(p_chave varchar, p_versao varchar, p_emitente varchar, p_destinatario varchar,
                                p_numero numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT concat('<?xml version="1.0" encoding="UTF-8"?>',
                '<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="', p_versao, '"><NFe><infNFe Id="NFe',
                p_chave, '" versao="', p_versao, '"><ide><cUF>50</cUF><nNF>', p_numero,
                '</nNF></ide><emit><CNPJ>', p_emitente, '</CNPJ><xNome>PECUARIA TRES LAGOAS LTDA</xNome></emit>',
                '<dest><CNPJ>', p_destinatario, '</CNPJ></dest><total><ICMSTot><vNF>', p_numero / 10.0,
                '</vNF></ICMSTot></total></infNFe></NFe><protNFe versao="', p_versao, '"><infProt><chNFe>', p_chave,
                '</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>')
$$;
CREATE FUNCTION pg_temp.xml_cte(p_chave varchar, p_versao varchar, p_emitente varchar, p_numero numeric,
                                p_valor numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT concat('<?xml version="1.0" encoding="UTF-8"?>',
                '<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="', p_versao, '"><CTe><infCte Id="CTe',
                p_chave, '" versao="', p_versao, '"><ide><cUF>50</cUF><nCT>', p_numero, '</nCT></ide><emit><CNPJ>',
                p_emitente, '</CNPJ><xNome>TRANSPORTES SERRA AZUL LTDA</xNome></emit><vPrest><vTPrest>', p_valor,
                '</vTPrest></vPrest></infCte></CTe><protCTe versao="', p_versao, '"><infProt><chCTe>', p_chave,
                '</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>')
$$;

-- The supplier is found by its entity's tax number.
UPDATE korva_ven.entidade e SET cpf_cnpj = regexp_replace(f.cgc, '[^0-9]', '', 'g')
  FROM korva_mat.fornecedor f WHERE f.id_entidade = e.id_entidade AND f.codigo_fornecedor IN (9301, 9303);
UPDATE korva_nfe.parametros SET edoc_delimitador = coalesce(edoc_delimitador, '|') WHERE codigo_empresa = 3;

-- n, kind, layout, situation, downloaded, stored XML, issuer (supplier), recipient.
CREATE TEMP TABLE recebido_demo AS
SELECT v.n, v.especie, v.versao, v.situacao, v.baixado, v.guardado, v.fornecedor, v.destinatario,
       korva_nfe.chave_acesso(50, CAST(korva.sysdate() AS date),
                              CASE WHEN v.fornecedor = 0 THEN korva.demo_cnpj('778899000001')
                                   ELSE (SELECT f.cgc FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = v.fornecedor) END,
                              CASE WHEN v.especie = 'CTE' THEN '57' ELSE '55' END, '1', v.n, 1,
                              (30000000 + v.n)::varchar) chave
  FROM (VALUES (7301, 'NFE', '4.00', 'AUTORIZADA', 'S', true, 9301, '33222111000100'),
               (7302, 'NFE', '4.00', 'AUTORIZADA', 'S', true, 9301, '33222111000100'),
               (7303, 'NFE', '4.00', 'AUTORIZADA', 'S', true, 9301, '33222111000100'),
               (7304, 'NFE', '4.00', 'AUTORIZADA', 'N', false, 9301, '33222111000100'),
               (7305, 'NFE', '4.00', 'AUTORIZADA', 'N', true, 9301, '33222111000100'),
               (7306, 'NFE', '4.00', 'CANCELADA', 'S', true, 9301, '33222111000100'),
               (7307, 'NFE', '3.10', 'AUTORIZADA', 'S', true, 9301, '33222111000100'),
               (7309, 'NFE', '4.00', 'AUTORIZADA', 'S', true, 9301, '11222333000181'),
               (7310, 'CTE', '4.00', 'AUTORIZADA', 'S', true, 9303, '33222111000100'),
               (7311, 'CTE', '3.00', 'AUTORIZADA', 'S', true, 9303, '33222111000100'),
               (7312, 'NFE', '4.00', 'AUTORIZADA', 'S', true, 0, '33222111000100'))
       v (n, especie, versao, situacao, baixado, guardado, fornecedor, destinatario);

INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, tipo_consulta,
                                           serie, nnf, cnpj_emitente, nome_emitente, valor_total, dhemi, xml_download,
                                           xml_exportado, arquivo_xml_invalido, cienciaoperacao_confirmada)
SELECT 93000 + r.n, 3, r.chave, r.situacao, r.especie, '1', r.n, substr(r.chave, 7, 14),
       CASE WHEN r.fornecedor = 0 THEN 'FRIGORIFICO DESCONHECIDO LTDA' END,
       CASE WHEN r.especie = 'NFE' THEN r.n / 10.0 END, CAST(korva.sysdate() AS date) + INTERVAL '7 hours',
       r.baixado, r.baixado, 'N', CASE WHEN r.n IN (7302, 7303, 7311) THEN 'S' ELSE 'N' END
  FROM recebido_demo r;
INSERT INTO korva_fis.mde_xmlnfe (codigo_empresa, chave, arquivo_zip_nome, arquivo_xml)
SELECT 3, r.chave, concat(r.chave, '.zip'),
       CASE WHEN r.especie = 'CTE' THEN pg_temp.xml_cte(r.chave, r.versao, substr(r.chave, 7, 14), r.n, 1850.00)
            ELSE pg_temp.xml_nfe(r.chave, r.versao, substr(r.chave, 7, 14), r.destinatario, r.n) END
  FROM recebido_demo r WHERE r.guardado;
-- 7308: the key of invoice 4001, registered already.
INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, tipo_consulta,
                                           serie, nnf, cnpj_emitente, valor_total, dhemi, xml_download, xml_exportado)
SELECT 97308, 3, n.chave_acesso_nfe, 'AUTORIZADA', 'NFE', '1', 7308, substr(n.chave_acesso_nfe, 7, 14), 1000,
       CAST(korva.sysdate() AS date) + INTERVAL '7 hours', 'S', 'S'
  FROM korva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 9301;
-- 7302 aware, 7303 confirmed, 7311 disagreed with.
INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento, usuario,
                                           justificativa, webservice_retorno)
SELECT 97300 + r.n, r.chave, CASE r.n WHEN 7302 THEN '2' WHEN 7303 THEN '1' ELSE 'X' END,
       CAST(korva.sysdate() AS date) + INTERVAL '8 hours', 'DEMO',
       CASE WHEN r.n = 7311 THEN 'Serviço não contratado' END,
       'AUTORIZADA|135|Evento registrado e vinculado a NF-e'
  FROM recebido_demo r WHERE r.n IN (7302, 7303, 7311);

-- Company 56's Multi CT-e: three CT-e of an earlier load that the
-- integration stored: 95601 (layout 3.00) goes to the mapping screen, 95602
-- came without its XML, 95603 is a complementary CT-e.
UPDATE korva_ven.parametros SET reduvizo_categoria = 9301, reduvizo_comp_categoria = 9301,
                                reduvizo_conta_contabil = 3101, reduvizo_objeto_custo = NULL
 WHERE codigo_empresa = 56;
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)
VALUES (95601, 56, 3101, 'Fretes sobre compras', 0);
INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (56) ON CONFLICT DO NOTHING;
UPDATE korva_nfe.parametros SET xml_host = 'http://127.0.0.1', xml_porta = 18090, xml_grupo = 'demo',
                                xml_usuario = 'demo', xml_senha = 'demo', edoc_delimitador = '|'
 WHERE codigo_empresa = 56;
CREATE TEMP TABLE multi_cte_demo AS
SELECT v.id, v.versao, korva_nfe.chave_acesso(50, CAST(korva.sysdate() AS date), korva.demo_cnpj('445556660056'), '57',
                                              '1', v.id, 1, (40000000 + v.id)::varchar) chave
  FROM (VALUES (95601, '3.00'), (95602, '4.00'), (95603, '4.00')) v (id, versao);
INSERT INTO korva_ven.item_reduvizo (id_item_reduvizo, sequencial_romaneio, integrado, protocolo_integracao,
                                     cte_numero, cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_xml)
SELECT m.id, NULL, 1, m.id, m.id - 95000, '1', m.chave, CAST(korva.sysdate() AS date) + INTERVAL '6 hours', 'A',
       CASE WHEN m.id = 95601 THEN pg_temp.xml_cte(m.chave, m.versao, substr(m.chave, 7, 14), m.id - 95000, 980.00) END
  FROM multi_cte_demo m WHERE m.id < 95603;
INSERT INTO korva_ven.reduvizo_complementar (id_reduvizo_complementar, integrado, protocolo_integracao, cte_numero,
                                             cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_xml)
SELECT m.id, 1, m.id, m.id - 95000, '1', m.chave, CAST(korva.sysdate() AS date) + INTERVAL '6 hours', 'A',
       pg_temp.xml_cte(m.chave, m.versao, substr(m.chave, 7, 14), m.id - 95000, 120.00)
  FROM multi_cte_demo m WHERE m.id = 95603;
INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, tipo_consulta,
                                           serie, nnf, cnpj_emitente, nome_emitente, dhemi, xml_download,
                                           xml_exportado)
SELECT 95603, 56, m.chave, 'AUTORIZADA', 'CTE', '1', m.id - 95000, substr(m.chave, 7, 14), 'TRANSPORTES MULTI LTDA',
       CAST(korva.sysdate() AS date) + INTERVAL '6 hours', 'S', 'S'
  FROM multi_cte_demo m WHERE m.id = 95603;
INSERT INTO korva_fis.mde_xmlnfe (codigo_empresa, chave, arquivo_zip_nome, arquivo_xml)
SELECT 56, m.chave, concat(m.chave, '.zip'), pg_temp.xml_cte(m.chave, m.versao, substr(m.chave, 7, 14), m.id - 95000, 120.00)
  FROM multi_cte_demo m WHERE m.id = 95603;
DROP TABLE recebido_demo;
DROP TABLE multi_cte_demo;
