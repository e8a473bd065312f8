-- 98401: salt received forty days ago, closed, in the company's ICMS/IPI
-- assessment already closed for that period: "&Reabrir Nota" is refused.
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, total_produtos, valor_total, frete, descontos,
                                    despesas_acessorias, valor_ipi, valor_servico, substituicao_icms)
VALUES (98401, 98401, '1', 'NF', 3, 'F', 'M', CAST(korva.sysdate() AS date) - 40, CAST(korva.sysdate() AS date) - 42,
        9310, 1, 9301, 500.00, 500.00, 0, 0, 0, 0, 0, 0);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,
                                    quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria,
                                    valor_total, valor_unitario, codigo_natureza_operacao, codigo_situacao_tributaria,
                                    icms, base_calculo_icms, valor_icms_nfe, valor_icms_st, valor_frete, icms_diferido,
                                    situacao_tributaria_pis, situacao_tributaria_cofins, credita_icms, credita_ipi,
                                    credita_pis, credita_cofins)
VALUES (9840101, 98401, 9403, 93, 'KG', 'KG', 200, 200, 200, 2.50, 500.00, 500.00, 2.50, 1101, '000', 12, 500.00,
        60.00, 0, 0, 0, '70', '70', 1, 0, 0, 0);
SELECT korva_mat.pkg_tributacao_entrada__gera_tributacao_item(98401);
INSERT INTO korva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final, data_fechamento)
VALUES (98401, 3, CAST(korva.sysdate() AS date) - 50, CAST(korva.sysdate() AS date) - 30,
        CAST(korva.sysdate() AS date) - 25);
-- The PIS/COFINS assessment of the period is still open.
INSERT INTO korva_fis.apuracao_pis_cofins (id_apuracao_pis_cofins, codigo_empresa, data_inicial, data_final)
VALUES (98401, 3, CAST(korva.sysdate() AS date) - 50, CAST(korva.sysdate() AS date) - 30);
