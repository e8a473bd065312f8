-- ---- The XML import's titles, its carrier plan and divergences ----
-- Laticínios Vale Verde (9461) has a settled advance of 150.00 open for
-- company 3: NF-e 7461 offers it at loading, and its three duplicates come
-- less that advance. Transportes Vale Verde (9462) carries on a plan of three
-- installments (33.33 %, 33.33 % and 30 %, at 30, 60 and 90 days): its CT-e
-- of db/demo/xml_cte entered in the freight category 96601 get the plan as
-- their titles. Two divergences the SEFAZ check found today for company 3
-- print from the mapping screen's Insert key.
INSERT INTO korva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
   data_vencimento_original, data_vencimento, valor, valor_pago, codigo_indice, origem, data_baixa, usuario_baixa,
   usuario_criacao, situacao_aprovacao, modalidade_pagamento)
VALUES (96601, 3, 3, 9461, 'AD-96601', date_trunc('day', korva.sysdate()) - interval '20 days',
        date_trunc('day', korva.sysdate()) - interval '15 days', date_trunc('day', korva.sysdate()) - interval '15 days',
        150.00, 150.00, 1, 'A', date_trunc('day', korva.sysdate()) - interval '15 days', 'DEMO', 'DEMO', 'A', '00');

INSERT INTO korva_ven.transp_parametros_regras (id_transp_parametros_regras, descricao) VALUES (96601, '33/33/30');
INSERT INTO korva_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero,
                                                  percentual, dias_vencimento)
VALUES (96601, 96601, 1, 33.33, 30), (96602, 96601, 2, 33.33, 60), (96603, 96601, 3, 30, 90);
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cnpj, id_entidade,
                                      id_transp_parametros_regras, criterio_aprovacao_parcelas)
VALUES (96601, 'TRANSPORTES VALE VERDE LTDA', korva.demo_cnpj('445566770046'), 99462, 96601, 'S');
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao, frete)
VALUES (96601, 'Frete de compra de laticínios', 0, 0, 1);

INSERT INTO korva_mat.divergencias_sefaz (codigo_retorno_sefaz, descricao_sefaz)
VALUES (96601, 'Valor do ICMS da nota difere do XML autorizado'), (96602, 'CFOP do item não confere com o XML');
INSERT INTO korva_mat.divergencia_xml (id_divergencia_xml, data_importacao, usuario_importacao, chave_nfe,
                                       codigo_empresa, codigo_retorno_sefaz)
VALUES (96601, CAST(korva.sysdate() AS date), 'DEMO',
        korva_nfe.chave_acesso(35, DATE '2026-03-10', korva.demo_cnpj('445566770045'), '55', '1', 7463, 1, '12345678'), 3, 96601),
       (96602, CAST(korva.sysdate() AS date), 'DEMO',
        korva_nfe.chave_acesso(35, DATE '2026-03-10', korva.demo_cnpj('445566770045'), '55', '1', 7463, 1, '12345678'), 3, 96602);
