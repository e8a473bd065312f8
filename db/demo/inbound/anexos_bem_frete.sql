-- Company 3's inbound invoice 4045 (korva --tela notas-entrada), the repair
-- of two machines: the supplier's DANFE (a PDF) and a script it sent with it
-- ("Anexos": the script is refused when opened), the receipt kept with its
-- title NF-4045/1, and what the repair did to each machine ("Histórico do
-- Bem"). Freight invoice 4046 of the carrier apportions its freight to 4001,
-- of its own entry date, and to 4003, of another ("Rateio de Frete").
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              livro_fiscal, informar_equipamento_item, frete, imprime_nota, ativa)
VALUES (9341, 'Manutenção de equipamentos', 0, 0, 0, 1, 0, 0, 1),
       (9342, 'Frete de compra', 0, 0, 0, 0, 1, 0, 1);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, total_produtos, valor_total)
SELECT 9345, 4045, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 1, CAST(korva.sysdate() AS date) - 2, 9341,
       1, 9302, 3480.00, 3480.00
UNION ALL
SELECT 9346, 4046, '1', 'CTE', 3, 'A', 'M', n.data_entrada, n.data_entrada - interval '1 day', 9342, 1, 9303, 850.00, 850.00
  FROM korva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 9301;

-- 4045's one item, charged half to each machine; the forklift is charged by nothing.
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade)
VALUES (9404, 'PEÇAS E SERVIÇOS DE MANUTENÇÃO', 'UN', 'N') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES (3, 93, 9404, 1);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,
                                    quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria,
                                    valor_total, valor_unitario, codigo_natureza_operacao)
VALUES (934501, 9345, 9404, 93, 'UN', 'UN', 1, 1, 1, 3480.00, 3480.00, 3480.00, 3480.00, 1101);
INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao)
VALUES (9301, 930001, 'CALDEIRA A VAPOR ATA 2000'), (9302, 930002, 'SERRA DE CARCAÇA JARVIS'),
       (9303, 930003, 'EMPILHADEIRA HYSTER H50');
INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
                                                 codigo_almoxarifado, valor, id_bem)
VALUES (934501, 9345, 9404, 93, 2000.00, 9301), (934502, 9345, 9404, 93, 1480.00, 9302);
INSERT INTO korva_mat.historico_nota_equipamento (id_historico_nota_equipamento, id_bem, sequencial_nota_entrada,
                                                  observacoes)
VALUES (9301, 9301, 9345, 'Troca da válvula de segurança e teste hidrostático da caldeira a 12 kgf/cm².');
SELECT setval('korva_mat.sq_historico_nota_equipamento', 9310);

-- 4045's title, paid through its due-date row, with its receipt.
INSERT INTO korva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo,
   numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, valor_pago,
   codigo_indice, origem, usuario_criacao, situacao_aprovacao, modalidade_pagamento, sequencial_nota_entrada)
VALUES (93451, 3, 3, 9302, 96, 'NF-4045/1', '.', date_trunc('day', korva.sysdate()) - interval '2 days',
        date_trunc('day', korva.sysdate()) + interval '28 days', date_trunc('day', korva.sysdate()) + interval '28 days',
        3480.00, 0, 1, 'M', 'DEMO', 'N', '00', 9345);
INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_titulo_pagar, sequencial_nota_entrada, valor_pago)
VALUES (9345, 93451, 9345, 3480.00);
INSERT INTO korva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, arquivo)
VALUES (96961, 9345, 'DANFE da nota 4045', 'danfe_4045.pdf',
        convert_to(E'%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n'
                   '2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n'
                   '3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>endobj\n'
                   'trailer<</Root 1 0 R>>\n%%EOF\n', 'UTF8')),
       (96962, 9345, 'Script de diagnóstico enviado pelo fornecedor', 'diagnostico.sh',
        convert_to(E'#!/bin/sh\necho "diagnóstico da caldeira"\n', 'UTF8'));
SELECT setval('korva_mat.sq_nota_entrada_anexos', 96970);
INSERT INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)
VALUES (96963, 93451, 'Recibo da manutenção', 'recibo_4045.txt',
        convert_to(E'RECIBO\nRecebemos R$ 3.480,00 pela manutenção da caldeira e da serra de carcaça.\n', 'UTF8'));
SELECT setval('korva_fin.sq_titulo_pagar_anexos', 96970);

-- 4046's freight over 4001 (same entry date) and 4003 (six days earlier).
INSERT INTO korva_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete, sequencial_nota_entrada)
VALUES (9301, 9346, 9301), (9302, 9346, 9303);
SELECT setval('korva_mat.sq_frete_nota_entrada', 9310);
