-- korva_fin.pkg_especie_cobranca__especie_cobranca_permitida(especie, condicao): 1 when the charge species and the
-- payment condition both exist, else 0.
CREATE FUNCTION korva_fin.pkg_especie_cobranca__especie_cobranca_permitida(p_id_especie_cobranca numeric,
                                                                           p_sequencial_condicao_pagamento numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_fin.especie_cobranca WHERE id_especie_cobranca = p_id_especie_cobranca)
               AND EXISTS (SELECT 1 FROM korva_ven.condicao_pagamento
                            WHERE sequencial_condicao_pagamento = p_sequencial_condicao_pagamento)
              THEN 1 ELSE 0 END
$$;
